<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A test catalogue: each plural form of French names itself. -->
<TS version="2.1" language="fr">
<context>
    <name>GalleryGenerator</name>
    <message numerus="yes">
        <source>%Ln of %L1 pages could not be written:</source>
        <translation>
            <numerusform>[one] %Ln / %L1</numerusform>
            <numerusform>[other] %Ln / %L1</numerusform>
        </translation>
    </message>
</context>
</TS>
