<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Window</name>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>共 %1 张相片</source>
        <translation>Photos in all</translation>
    </message>
    <message>
        <source>标记过的</source>
        <translation>Marked</translation>
    </message>
    <message>
        <source>有上下文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>太早了</source>
        <translation>Too early</translation>
    </message>
</context>
</TS>
