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
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>كريمي</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>رمادي داكن</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>أخضر داكن</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>بنفسجي داكن</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>أحمر داكن</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>أصفر داكن</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>medium gray</source>
        <translation>رمادي متوسط</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour in words for a screen reader: its nearest name (%1, &quot;dark red&quot;) and its hex text (%2, &quot;#800000&quot;).</extracomment>
        <translation>%1، %2</translation>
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
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>وسيط غير متوقع &apos;%1&apos;: لا يفتح Velumark أي ملفات</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>الخيار &apos;%1&apos; يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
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
    <name>ContrastVerdict</name>
    <message>
        <source>passes AAA (7:1)</source>
        <extracomment>The contrast meets WCAG level AAA (7:1).</extracomment>
        <translation>يستوفي المستوى AAA (٧:١)</translation>
    </message>
    <message>
        <source>passes AA (4.5:1)</source>
        <extracomment>The contrast meets WCAG level AA (4.5:1).</extracomment>
        <translation>يستوفي المستوى AA (٤٫٥:١)</translation>
    </message>
    <message>
        <source>passes (3:1)</source>
        <extracomment>The contrast meets what links need against the text (3:1).</extracomment>
        <translation>يستوفي المطلوب (٣:١)</translation>
    </message>
    <message>
        <source>Too low: %1 against %2, %3 needed</source>
        <extracomment>%1 the ratio (&quot;3.99:1&quot;), %2 a colour&apos;s heading, %3 the ratio it needs (&quot;4.5:1&quot;).</extracomment>
        <translation>منخفض جدًا: %1 مقابل %2، والمطلوب %3</translation>
    </message>
    <message>
        <source>%1 against %2: %3</source>
        <extracomment>%1 the ratio (&quot;4.54:1&quot;), %2 a colour&apos;s heading, %3 the level it meets (&quot;passes AA (4.5:1)&quot;).</extracomment>
        <translation>‏%1 مقابل %2: %3</translation>
    </message>
    <message>
        <source>%1 on %2 is %3, %4 needed (%5 short)</source>
        <extracomment>One pair that falls short: %1 and %2 colour headings, %3 the ratio (&quot;3.99:1&quot;), %4 the ratio needed (&quot;4.5:1&quot;), %5 how much is missing (&quot;0.51&quot;).</extracomment>
        <translation>%1 على %2 نسبته %3، والمطلوب %4 (ينقصه %5)</translation>
    </message>
    <message>
        <source>Hard to read: %1.</source>
        <extracomment>%1 the pairs that fall short, separated by semicolons.</extracomment>
        <translation>صعب القراءة: %1.</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 7:1 or more from the background (AAA), and links 3:1 from the text.</source>
        <translation>سهل القراءة: يتباين النص والروابط مع الخلفية بنسبة ٧:١ أو أكثر (AAA)، وتتباين الروابط مع النص بنسبة ٣:١.</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 4.5:1 or more from the background (AA), and links 3:1 from the text.</source>
        <translation>سهل القراءة: يتباين النص والروابط مع الخلفية بنسبة ٤٫٥:١ أو أكثر (AA)، وتتباين الروابط مع النص بنسبة ٣:١.</translation>
    </message>
    <message>
        <source>Measured against the background color only, not the background image.</source>
        <translation>التباين مقيس مقابل لون الخلفية فقط، لا مقابل صورة الخلفية.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <extracomment>Follows one of the reasons below on the same line, after &quot;velumark: &quot;; &quot;it&quot; is Velumark. %1 is the command that started it. &quot;xvfb-run&quot; is a command and stays.</extracomment>
        <translation>؛ شغّله على سطح مكتب أو على شاشة افتراضية: xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>لم يُعثر على شاشة عرض</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>تعذّر فتح شاشة العرض &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>تعذّر فتح شاشة عرض Wayland &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>تعذّر بدء ملحق المنصة &quot;%1&quot; الخاص بـ Qt</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>تعذّر فتح أي شاشة عرض</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>It is a symbolic link</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>إنه رابط رمزي</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>يملكه مستخدم آخر</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>يمكن لمستخدمين آخرين الكتابة فيه</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <extracomment>%1 lists each place tried and why it failed, separated by semicolons. One of the places tried for a backup, listed in &quot;No backup of its old content could be made (%1)&quot;.</extracomment>
        <translation>في مجلد الحالة: مجلد المنزل غير معروف</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>تعذّر إنشاء نسخة احتياطية من محتواه القديم (%1)</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>له أكثر من اسم</translation>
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
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>تتعذّر قراءة سماته الموسّعة (%1)</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>يتعذّر نقل سمته الموسّعة %1 إلى ملف جديد (%2)</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>تتعذّر قراءة السمات الموسّعة لملف جديد (%1)</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>تتعذّر إزالة السمة الموسّعة %1 لملف جديد (%2)</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>يتعذّر نقل مالكه إلى ملف جديد</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>يتعذّر نقل مجموعته إلى ملف جديد</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>يتعذّر نقل أذوناته إلى ملف جديد</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>يتعذّر إنشاء ملف جديد في مجلده (%1)</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>الملف الجديد لا يحتفظ بمالكه ومجموعته وأذوناته</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>رفض النظام إعادة تسمية ملف جديد ليحلّ محله (%1)</translation>
    </message>
    <message>
        <source>in %1: %2</source>
        <extracomment>One place where a backup could not be made: the folder, then why.</extracomment>
        <translation>في %1: %2</translation>
    </message>
    <message>
        <source>it is append-only, so a backup could not be removed from it</source>
        <translation>لا يسمح إلا بالإضافة إليه، لذا لا يمكن إزالة نسخة احتياطية منه</translation>
    </message>
    <message>
        <source>There is no room for a copy of %L1 bytes (%L2 bytes free)</source>
        <translation>لا توجد مساحة لنسخة حجمها %L1 بايت (المساحة الحرة %L2 بايت)</translation>
    </message>
    <message>
        <source>It was changed by another program while its old content was copied for a backup, so it was not written</source>
        <translation>غيّره برنامج آخر أثناء نسخ محتواه القديم إلى نسخة احتياطية، لذا لم تتم الكتابة فيه</translation>
    </message>
    <message>
        <source>%1, and %2 was left behind (%3)</source>
        <translation>%1، وبقي %2 (%3)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2); it is not needed and can be deleted</source>
        <translation>تعذّرت إزالة %1 (%2)؛ لا حاجة إليه ويمكن حذفه</translation>
    </message>
    <message>
        <source>A symbolic link appeared in its place while it was being saved, and it was not followed</source>
        <translation>ظهر رابط رمزي مكانه أثناء حفظه، ولم يُتبع هذا الرابط</translation>
    </message>
    <message>
        <source>It is marked immutable, so no program may change it while that mark is on (chattr -i takes it off)</source>
        <translation>إنه موسوم بأنه غير قابل للتغيير، لذا لا يجوز لأي برنامج تغييره ما دام هذا الوسم قائمًا (يزيله الأمر chattr -i)</translation>
    </message>
    <message>
        <source>It is marked append-only, so it can only grow and cannot be saved over (chattr -a takes the mark off)</source>
        <translation>إنه موسوم بأنه للإضافة فقط، لذا لا يمكن إلا أن يكبر ولا يمكن الحفظ فوقه (يزيل الأمر chattr -a هذا الوسم)</translation>
    </message>
    <message>
        <source>its folder is append-only, so a new file could not take its name</source>
        <translation>مجلده لا يسمح إلا بالإضافة إليه، فلا يمكن لملف جديد أن يأخذ اسمه</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and that needs its old content read for a backup, but this user may only write it</source>
        <translation>يجب أن يُكتب في مكانه، إذ %1، وهذا يتطلب قراءة محتواه القديم لعمل نسخة احتياطية، لكن هذا المستخدم لا يملك إلا صلاحية الكتابة فيه</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1): the file may hold part of its old content and part of the new. The whole old content is kept in %2.</source>
        <translation>تعذّرت أيضًا إعادة محتواه القديم (%1): قد يحتوي الملف على جزء من محتواه القديم وجزء من الجديد. المحتوى القديم كاملًا محفوظ في %2.</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%L2 bytes) is larger than the file-size limit of this program (%L3 bytes), so no copy of it could be made</source>
        <translation>يجب أن يُكتب في مكانه، إذ %1، ومحتواه القديم (%L2 بايت) أكبر من حد حجم الملفات في هذا البرنامج (%L3 بايت)، لذا تعذّر عمل نسخة منه</translation>
    </message>
    <message>
        <source>The new content is in the file.</source>
        <translation>المحتوى الجديد في الملف.</translation>
    </message>
    <message>
        <source>A file or link of that name appeared while it was being saved, and it was not replaced</source>
        <translation>ظهر ملف أو رابط بالاسم نفسه أثناء الحفظ، ولم يُستبدل</translation>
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
        <extracomment>The first line of the failure list after a gallery run of one page; its path and the reason follow.</extracomment>
        <translation>تعذّرت كتابة الصفحة:</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <extracomment>Ends the failure list when one page more failed than it lists.</extracomment>
        <translation>وصفحة أخرى واحدة.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %L1 pages could not be written:</source>
        <extracomment>The first line of the failure list after a gallery run of %1 pages (at least 2), of which %n could not be written; the pages&apos; paths and reasons follow, one a line. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>تعذّرت كتابة %Ln صفحة من أصل %L1:</numerusform>
            <numerusform>تعذّرت كتابة %Ln صفحة من أصل %L1:</numerusform>
            <numerusform>تعذّرت كتابة %Ln صفحتين من أصل %L1:</numerusform>
            <numerusform>تعذّرت كتابة %Ln صفحات من أصل %L1:</numerusform>
            <numerusform>تعذّرت كتابة %Ln صفحة من أصل %L1:</numerusform>
            <numerusform>تعذّرت كتابة %Ln صفحة من أصل %L1:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the list of pages that could not be written: %1 the page&apos;s path, %2 the reason (a sentence from the system, such as &quot;No space left on device&quot;).</extracomment>
        <translation>‏%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more pages.</source>
        <extracomment>Ends the failure list when %n pages (at least 2) more failed than it lists.</extracomment>
        <translation>
            <numerusform>و%Ln صفحة أخرى.</numerusform>
            <numerusform>و%Ln صفحة أخرى.</numerusform>
            <numerusform>و%Ln صفحتان أخريان.</numerusform>
            <numerusform>و%Ln صفحات أخرى.</numerusform>
            <numerusform>و%Ln صفحة أخرى.</numerusform>
            <numerusform>و%Ln صفحة أخرى.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The progress dialog&apos;s only button; the &amp; marks its access key.</extracomment>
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
    <message numerus="yes">
        <source>%Ln of %L1 pages written.</source>
        <extracomment>The progress of a gallery run: %n pages written so far of %1 in all. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>كُتبت %Ln صفحة من أصل %L1.</numerusform>
            <numerusform>كُتبت %Ln صفحة من أصل %L1.</numerusform>
            <numerusform>كُتبت %Ln صفحتان من أصل %L1.</numerusform>
            <numerusform>كُتبت %Ln صفحات من أصل %L1.</numerusform>
            <numerusform>كُتبت %Ln صفحة من أصل %L1.</numerusform>
            <numerusform>كُتبت %Ln صفحة من أصل %L1.</numerusform>
        </translation>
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
    <message>
        <source>It belongs to another user and lies in a folder everyone may write to, and such a file is not written into</source>
        <translation>يملكه مستخدم آخر ويقع في مجلد يمكن للجميع الكتابة فيه، ولا يُكتب في مثل هذا الملف</translation>
    </message>
</context>
<context>
    <name>PageAppender</name>
    <message>
        <source>%1; the new file could not be removed again (%2) and holds part of the page</source>
        <translation>%1؛ تعذّرت إزالة الملف الجديد مرة أخرى (%2)، وهو يحتوي على جزء من الصفحة</translation>
    </message>
    <message>
        <source>%1; the page could not be taken out again (%2), so the file holds its old content and part of the page</source>
        <translation>%1؛ تعذّر إخراج الصفحة منه مرة أخرى (%2)، لذا يحتوي الملف على محتواه القديم وجزء من الصفحة</translation>
    </message>
</context>
<context>
    <name>PageSample</name>
    <message>
        <source>Text</source>
        <extracomment>The page sample&apos;s line in the text colour.</extracomment>
        <translation>نص</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The page sample&apos;s line in the link colour.</extracomment>
        <translation>رابط</translation>
    </message>
    <message>
        <source>Visited</source>
        <extracomment>The page sample&apos;s line in the visited link colour.</extracomment>
        <translation>رابط مُزار</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>The page sample&apos;s line in the active link colour.</extracomment>
        <translation>رابط نشط</translation>
    </message>
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Text Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>لون الرابط النشط</translation>
    </message>
    <message>
        <source>Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>لون الرابط</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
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
    <message>
        <source>The file was written, but something was left behind</source>
        <translation>تمت كتابة الملف، لكن بقيت ملفات زائدة</translation>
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
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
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
    <message>
        <source>Use &amp;Nearest</source>
        <translation>استخدم الأ&amp;قرب</translation>
    </message>
    <message>
        <source>Contrast of the selected color</source>
        <extracomment>What the contrast line is, for a screen reader; the line itself is its text.</extracomment>
        <translation>تباين اللون المختار</translation>
    </message>
    <message>
        <source>Use the nearest color that passes</source>
        <translation>استخدم أقرب لون يستوفي المطلوب</translation>
    </message>
    <message>
        <source>Selected color, %1</source>
        <extracomment>The preview&apos;s name for a screen reader: %1 the colour in words and its hex text (&quot;dark red, #800000&quot;).</extracomment>
        <translation>اللون المختار، %1</translation>
    </message>
    <message>
        <source>Nearest that passes: %1</source>
        <extracomment>What the Use Nearest button sets: %1 the colour in words and its hex text.</extracomment>
        <translation>أقرب لون يستوفي المطلوب: %1</translation>
    </message>
    <message>
        <source>No shade of this hue passes</source>
        <translation>لا توجد درجة من هذا اللون تستوفي المطلوب</translation>
    </message>
    <message>
        <source>Not a number, so the value is 0.</source>
        <translation>ليس عددًا، لذا فالقيمة 0.</translation>
    </message>
    <message>
        <source>Below 0, so the value is 0.</source>
        <translation>أقل من 0، لذا فالقيمة 0.</translation>
    </message>
    <message>
        <source>Above 255, so the value is 255.</source>
        <translation>أكبر من 255، لذا فالقيمة 255.</translation>
    </message>
    <message>
        <source>A number from 0 to 255.</source>
        <extracomment>A colour field&apos;s description for a screen reader.</extracomment>
        <translation>عدد من 0 إلى 255.</translation>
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
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>ال&amp;كل</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;لا شيء</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <extracomment>Caption above the list of file patterns (*.gif, *.jpg) that decide which files the file list shows.</extracomment>
        <translation>أنواع الملفات</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>مجلد الوجهة</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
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
        <extracomment>%1 is the folder&apos;s path, %2 the reason from the system.</extracomment>
        <translation>تتعذّر قراءة المجلد الحالي:
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <extracomment>Follows a message about the current folder; %1 is the path of a volume&apos;s root, such as /.</extracomment>
        <translation>تبدأ قوائم المجلدات من %1.</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>تعذّر جعل مجلد الوجهة المجلدَ الحالي</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>يتعذّر فتح المجلد</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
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
        <extracomment>Between the box for the image folder and the box for more IMG attributes, in the line &lt;IMG SRC=&quot;[folder][Picture Name]&quot; [attributes]&gt;: stands for the image&apos;s file name; keep the closing quotation mark, which is HTML.</extracomment>
        <translation>[اسم الصورة]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>أ&amp;نشئ</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>المل&amp;فات/المجلدات</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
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
    <message numerus="yes">
        <source>Generate was cancelled after %Ln of %L1 pages.</source>
        <extracomment>Ends the failure list of a gallery run that the user cancelled after %n of %1 pages. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>أُلغي الإنشاء بعد %Ln صفحة من أصل %L1.</numerusform>
            <numerusform>أُلغي الإنشاء بعد %Ln صفحة من أصل %L1.</numerusform>
            <numerusform>أُلغي الإنشاء بعد %Ln صفحتين من أصل %L1.</numerusform>
            <numerusform>أُلغي الإنشاء بعد %Ln صفحات من أصل %L1.</numerusform>
            <numerusform>أُلغي الإنشاء بعد %Ln صفحة من أصل %L1.</numerusform>
            <numerusform>أُلغي الإنشاء بعد %Ln صفحة من أصل %L1.</numerusform>
        </translation>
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
        <extracomment>The About window&apos;s only button; the &amp; marks its access key.</extracomment>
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
        <extracomment>A caption above the box for the BASE element&apos;s HREF; BASE HREF is HTML and usually stays.</extracomment>
        <translation>‏BASE HREF (يُضاف إلى بداية كل الروابط النسبية):</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <extracomment>A caption beside the box for the BASE element&apos;s TARGET; BASE TARGET is HTML and usually stays.</extracomment>
        <translation>‏BASE TARGET (الإطار الهدف الافتراضي):</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>وسم BODY</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>URL:</source>
        <extracomment>Caption of the box for the background image&apos;s URL, under the check box &quot;Background Image&quot;.</extracomment>
        <translation>‏URL:</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>أدرج وسم ISINDEX</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>أ&amp;نشئ الملف</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>&amp;عن البرنامج</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>أداة معرض ال&amp;صور</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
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
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and the colour in words with its hex value (&quot;white, #FFFFFF&quot;).</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Page sample</source>
        <extracomment>The page sample&apos;s name for a screen reader; its description tells how the colours read.</extracomment>
        <translation>عيّنة الصفحة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One colour of the page sample for a screen reader: %1 its heading, %2 the colour in words and hex.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>The page sample&apos;s description: %1 its colours, %2 how they read.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
