<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>BasicColor</name>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>كريمي</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>سيان</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>رمادي داكن</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>أخضر داكن</translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation>بنفسجي داكن</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>أحمر داكن</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>أصفر داكن</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>رمادي متوسط</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
</context>
<context>
    <name>ColorSelection</name>
    <message>
        <source>Sets the %1</source>
        <extracomment>The colour dialog&apos;s description for a screen reader; %1 is a colour&apos;s heading (&quot;Background Color&quot;).</extracomment>
        <translation>يضبط %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;: Velumark opens no files</source>
        <translation>وسيط غير متوقع &apos;%1&apos;: لا يفتح Velumark أي ملفات</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>الخيار &apos;%1&apos; يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>(see &apos;velumark --help&apos;)</source>
        <extracomment>Follows the one line that refuses a command line.</extracomment>
        <translation>(انظر &apos;velumark --help&apos;)</translation>
    </message>
    <message>
        <source>Usage: velumark [Qt options]
Writes the skeleton of an HTML page from the settings of one window.

  -h, --help     print this help and exit
  -v, --version  print the version and exit

Qt&apos;s own options, such as -platform, -display and -style, are passed on to Qt.
Velumark needs a display; xvfb-run velumark runs it on a virtual one.
More in the manual page velumark(1).
</source>
        <translation>الاستخدام: velumark [خيارات Qt]
يكتب هيكل صفحة HTML من إعدادات نافذة واحدة.

  -h, --help     اطبع هذه المساعدة واخرج
  -v, --version  اطبع الإصدار واخرج

تُمرَّر خيارات Qt الخاصة به، مثل -platform و -display و -style، إلى Qt.
يحتاج Velumark إلى شاشة عرض؛ والأمر xvfb-run velumark يشغّله على شاشة افتراضية.
المزيد في صفحة الدليل velumark(1).
</translation>
    </message>
    <message>
        <source>Copyright (c) the Velumark developers; released under the MIT licence.
</source>
        <translation>حقوق النشر (c) لمطوّري Velumark؛ صادر بموجب رخصة MIT.
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <translation>؛ شغّله على سطح مكتب أو على شاشة افتراضية: xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <translation>لم يُعثر على شاشة عرض</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>تعذّر فتح شاشة العرض &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <translation>تعذّر فتح شاشة عرض Wayland &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <translation>تعذّر بدء ملحق المنصة &quot;%1&quot; الخاص بـ Qt</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <translation>تعذّر فتح أي شاشة عرض</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>It is a symbolic link</source>
        <translation>إنه رابط رمزي</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <translation>يملكه مستخدم آخر</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <translation>يمكن لمستخدمين آخرين الكتابة فيه</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <translation>في مجلد الحالة: مجلد المنزل غير معروف</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>تعذّر إنشاء نسخة احتياطية من محتواه القديم (%1)</translation>
    </message>
    <message>
        <source>There is no room for a copy of %1 bytes (%2 bytes free)</source>
        <translation>لا توجد مساحة لنسخة من %1 بايت (المساحة الحرة %2 بايت)</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <translation>له أكثر من اسم</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1); it is kept in %2.</source>
        <translation>وتعذّرت أيضًا إعادة محتواه القديم (%1)؛ وهو محفوظ في %2.</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%2 bytes) is larger than the file-size limit of this program (%3 bytes), so no copy of it could be made</source>
        <translation>يجب أن يُكتب في مكانه (السبب: %1)، ومحتواه القديم (%2 بايت) أكبر من حد حجم الملفات لهذا البرنامج (%3 بايت)، لذا تعذّر إنشاء نسخة منه</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>بقي الملف كما كان.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>لم يتغيّر شيء.</translation>
    </message>
    <message>
        <source>The new content is in the file, but the system could not confirm that it is safely on disk.</source>
        <translation>المحتوى الجديد في الملف، لكن النظام لم يستطع التأكد من أنه محفوظ بأمان على القرص.</translation>
    </message>
    <message>
        <source>its extended attributes cannot be read (%1)</source>
        <translation>تتعذّر قراءة سماته الموسّعة (%1)</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>يتعذّر نقل سمته الموسّعة %1 إلى ملف جديد (%2)</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <translation>تتعذّر قراءة السمات الموسّعة لملف جديد (%1)</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <translation>تتعذّر إزالة السمة الموسّعة %1 لملف جديد (%2)</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <translation>يتعذّر نقل مالكه إلى ملف جديد</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>يتعذّر نقل مجموعته إلى ملف جديد</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <translation>يتعذّر نقل أذوناته إلى ملف جديد</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <translation>يتعذّر إنشاء ملف جديد في مجلده (%1)</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <translation>الملف الجديد لا يحتفظ بمالكه ومجموعته وأذوناته</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>رفض النظام إعادة تسمية ملف جديد ليحلّ محله (%1)</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
</context>
<context>
    <name>GalleryGenerator</name>
    <message>
        <source>The page could not be written:</source>
        <translation>تعذّرت كتابة الصفحة:</translation>
    </message>
    <message>
        <source>%1 of %2 pages could not be written:</source>
        <translation>تعذّرت كتابة %1 من أصل %2 من الصفحات:</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <translation>وصفحة أخرى واحدة.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more pages.</source>
        <translation>
            <numerusform>و%n صفحة أخرى.</numerusform>
            <numerusform>وصفحة أخرى واحدة.</numerusform>
            <numerusform>وصفحتان أخريان.</numerusform>
            <numerusform>و%n صفحات أخرى.</numerusform>
            <numerusform>و%n صفحة أخرى.</numerusform>
            <numerusform>و%n صفحة أخرى.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>%1 of %2 pages written.</source>
        <translation>كُتبت %1 من أصل %2 من الصفحات.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Generating Pages</source>
        <translation>إنشاء الصفحات</translation>
    </message>
    <message>
        <source>Generating pages</source>
        <translation>جارٍ إنشاء الصفحات</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Message</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>%1:
%2

%3</source>
        <extracomment>A failure: %1 what failed (&quot;The file could not be written&quot;), %2 the path, %3 the reason.</extracomment>
        <translation>%1:
%2

%3</translation>
    </message>
    <message>
        <source>Please add a title.</source>
        <translation>من فضلك أضف عنوانًا.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>It is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder everyone may write to, and such a link is not followed</source>
        <translation>إنه رابط رمزي أنشأه مستخدم آخر في مجلد يمكن للجميع الكتابة فيه، ولا يُتبع مثل هذا الرابط</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>المجلد غير موجود</translation>
    </message>
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>لون الرابط النشط</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>لون الرابط</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>لون الرابط المزور</translation>
    </message>
</context>
<context>
    <name>WriteTemplateFile</name>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <extracomment>The Save As dialog&apos;s file types; the patterns in brackets stay as they are.</extracomment>
        <translation>ملفات HTM (*.htm);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>تعذّرت كتابة الملف</translation>
    </message>
</context>
<context>
    <name>frmColorPicker</name>
    <message>
        <source>Color Selection</source>
        <translation>اختيار اللون</translation>
    </message>
    <message>
        <source>Basic Colors</source>
        <translation>الألوان الأساسية</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation>قيم RGB</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>أحمر:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>أخضر:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>أزرق:</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>اللون المختار</translation>
    </message>
    <message>
        <source>Hex value of the selected color</source>
        <translation>القيمة الست عشرية للون المختار</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>الأحمر</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>قيمة الأحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>الأخضر</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>قيمة الأخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>الأزرق</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>قيمة الأزرق</translation>
    </message>
</context>
<context>
    <name>frmDirectories</name>
    <message>
        <source>Select Directories</source>
        <translation>اختيار المجلدات</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>مجلد الصور</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>ال&amp;كل</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;لا شيء</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <translation>أنواع الملفات</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>مجلد الوجهة</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>Image drive</source>
        <translation>قرص الصور</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>مجلد الصور</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>ملفات الصور</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <translation>قرص الوجهة</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>مجلد الوجهة</translation>
    </message>
    <message>
        <source>The current folder no longer exists.</source>
        <translation>المجلد الحالي لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>The current folder cannot be read:
%1

%2</source>
        <translation>تتعذّر قراءة المجلد الحالي:
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <translation>تبدأ قوائم المجلدات من %1.</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <translation>تعذّر جعل مجلد الوجهة المجلدَ الحالي</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <translation>يتعذّر فتح المجلد</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
        <translation>يتعذّر سرد ملفات هذا المجلد</translation>
    </message>
</context>
<context>
    <name>frmImageTool</name>
    <message>
        <source>Image Gallery Tool</source>
        <translation>أداة معرض الصور</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>[Picture Name]&quot;</source>
        <translation>[اسم الصورة]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>أ&amp;نشئ</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <translation>المل&amp;فات/المجلدات</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>HTML before the image</source>
        <translation>HTML قبل الصورة</translation>
    </message>
    <message>
        <source>Image folder in SRC</source>
        <translation>مجلد الصور في SRC</translation>
    </message>
    <message>
        <source>Further IMG attributes</source>
        <translation>سمات IMG أخرى</translation>
    </message>
    <message>
        <source>HTML after the image</source>
        <translation>HTML بعد الصورة</translation>
    </message>
    <message>
        <source>Generate was cancelled after %1 of %2 pages.</source>
        <translation>أُلغي الإنشاء بعد %1 من أصل %2 من الصفحات.</translation>
    </message>
</context>
<context>
    <name>frmVelumarkAbout</name>
    <message>
        <source>About Velumark</source>
        <translation>عن Velumark</translation>
    </message>
    <message>
        <source>%1 - © the Velumark developers</source>
        <extracomment>%1 is the program&apos;s name and version, &quot;Velumark v0.92&quot;.</extracomment>
        <translation>‏%1 - © مطوّرو Velumark</translation>
    </message>
    <message>
        <source>Send comments, questions, etc. to velumark@example.org.</source>
        <translation>أرسل التعليقات والأسئلة وغيرها إلى velumark@example.org.</translation>
    </message>
    <message>
        <source>View readme.txt for more information.</source>
        <translation>راجع readme.txt لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
</context>
<context>
    <name>frmVelumarkMain</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A colour label&apos;s tooltip: the colour&apos;s heading and the key that opens its dialog.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Page Title</source>
        <translation>عنوان الصفحة</translation>
    </message>
    <message>
        <source>META Tags</source>
        <translation>وسوم META</translation>
    </message>
    <message>
        <source>Page Keywords:</source>
        <translation>الكلمات المفتاحية للصفحة:</translation>
    </message>
    <message>
        <source>Short Page Description:</source>
        <translation>وصف موجز للصفحة:</translation>
    </message>
    <message>
        <source>HTTP-EQUIV:</source>
        <translation>‏HTTP-EQUIV:</translation>
    </message>
    <message>
        <source>CONTENT:</source>
        <translation>‏CONTENT:</translation>
    </message>
    <message>
        <source>BASE Tags</source>
        <translation>وسوم BASE</translation>
    </message>
    <message>
        <source>BASE HREF (Addition to the beginning of all relative links):</source>
        <translation>‏BASE HREF (يُضاف إلى بداية كل الروابط النسبية):</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <translation>‏BASE TARGET (الإطار الهدف الافتراضي):</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>وسم BODY</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>لون الرابط النشط</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>لون الرابط</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>لون الرابط المزور</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>‏URL:</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>أدرج وسم ISINDEX</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <translation>أ&amp;نشئ الملف</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;عن البرنامج</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <translation>أداة معرض ال&amp;صور</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ا&amp;خرج</translation>
    </message>
    <message>
        <source>Page Keywords</source>
        <translation>الكلمات المفتاحية للصفحة</translation>
    </message>
    <message>
        <source>Short Page Description</source>
        <translation>وصف موجز للصفحة</translation>
    </message>
    <message>
        <source>HTTP-EQUIV</source>
        <translation>HTTP-EQUIV</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>CONTENT</translation>
    </message>
    <message>
        <source>BASE HREF</source>
        <translation>BASE HREF</translation>
    </message>
    <message>
        <source>BASE TARGET</source>
        <translation>BASE TARGET</translation>
    </message>
    <message>
        <source>Background Image URL</source>
        <translation>عنوان URL لصورة الخلفية</translation>
    </message>
    <message>
        <source>%1 hex value</source>
        <extracomment>What a hex label shows, for a screen reader: %1 is a colour&apos;s heading.</extracomment>
        <translation>%1 - القيمة الست عشرية</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and its hex value (#FFFFFF).</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
</TS>
