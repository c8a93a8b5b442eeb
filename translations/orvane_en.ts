<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>orvane::MainWindow</name>
    <message>
        <source>Orvane自动套版电子相册</source>
        <translation>Orvane Album Maker</translation>
    </message>
</context>
</TS>
