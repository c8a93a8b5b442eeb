<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>orvane::MainWindow</name>
    <message>
        <source>Orvane自动套版电子相册</source>
        <translation>Orvane自动套版电子相册</translation>
    </message>
</context>
</TS>
