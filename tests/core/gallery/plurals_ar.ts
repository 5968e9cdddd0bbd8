<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A test catalogue: each of the six plural forms of Arabic names itself. -->
<TS version="2.1" language="ar">
<context>
    <name>GalleryGenerator</name>
    <message numerus="yes">
        <source>%Ln of %L1 pages could not be written:</source>
        <translation>
            <numerusform>[zero] %Ln / %L1</numerusform>
            <numerusform>[one] %Ln / %L1</numerusform>
            <numerusform>[two] %Ln / %L1</numerusform>
            <numerusform>[few] %Ln / %L1</numerusform>
            <numerusform>[many] %Ln / %L1</numerusform>
            <numerusform>[other] %Ln / %L1</numerusform>
        </translation>
    </message>
</context>
</TS>
