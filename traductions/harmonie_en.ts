<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>main</name>
    <message>
        <source>Traductions de Qt introuvables : les boîtes standard resteront en anglais.</source>
        <translation>Qt&apos;s own translations were not found: its standard dialogs may show untranslated texts.</translation>
    </message>
</context>
</TS>
