<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>PackageLayout</name>
    <message>
        <location filename="../src/pictures/PackageLayout.cpp" line="+149"/>
        <source>Корпус по таблицам (данных корпуса нет)</source>
        <translation>Package from the tables (no package data)</translation>
    </message>
    <message>
        <location line="+246"/>
        <source>Банк %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Банк %1, %2</source>
        <translation>Bank %1, %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ввод-вывод, банк неизвестен</source>
        <translation>I/O, bank unknown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Неиспользуемый ввод-вывод</source>
        <translation>Unused I/O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Конфигурация, JTAG</source>
        <translation>Configuration, JTAG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Питание</source>
        <translation>Power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Земля</source>
        <translation>Ground</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NC, DNU</source>
        <translation>NC, DNU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Трансиверы, аналоговые входы</source>
        <translation>Transceivers, analog inputs</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Своп: ок</source>
        <translation>Swap: ok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Своп: предупреждение</source>
        <translation>Swap: warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Своп: ошибка</source>
        <translation>Swap: error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Своп: не проверен</source>
        <translation>Swap: not checked</translation>
    </message>
    <message>
        <location filename="../src/pictures/PackagePainter.cpp" line="+219"/>
        <source>Обозначения</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>PackageView</name>
    <message>
        <location filename="../src/app/PictureViews.cpp" line="+97"/>
        <source>Пин %1</source>
        <translation>Pin %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>В отчёте: %1</source>
        <translation>In the report: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Банк %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Банк %1, %2</source>
        <translation>Bank %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Цепь (плата): %1</source>
        <translation>Net (board): %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Сигнал (ПЛИС): %1</source>
        <translation>Signal (FPGA): %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Своп %1: %2 → %3 (%4)</source>
        <translation>Swap %1: %2 → %3 (%4)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <location filename="../src/pictures/PictureFile.cpp" line="+38"/>
        <source>Картинка &quot;%1&quot;: имя файла должно кончаться на .png или .svg.</source>
        <translation>Picture &quot;%1&quot;: the file name must end in .png or .svg.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Не удалось нарисовать картинку (%1).</source>
        <translation>The picture could not be drawn (%1).</translation>
    </message>
</context>
<context>
    <name>TF_BDF_File</name>
    <message>
        <location filename="../src/app/UF_Create_BDF_File.cpp" line="+30"/>
        <source>F_BDF_File</source>
        <translation>BDF File</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Текст BDF-файла, уже записанного в папку программы. Его можно править; правая кнопка — «Сохранить как...».</source>
        <translation>The text of the BDF file, already written to the program&apos;s folder. It can be edited; the right button gives &quot;Save As...&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Сохранить как...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Записать текст, как он сейчас, в выбранный файл .bdf.</source>
        <translation>Write the text as it is now to the .bdf file chosen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Текст, нарисованный так, как его прочтёт САПР: символы пинов по виду, проводники и подписи. Колесо мыши — масштаб, перетаскивание — сдвиг.</source>
        <translation>The text drawn as the design software reads it: pin symbols by kind, wires and labels. Mouse wheel: zoom; drag: pan.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Сохранить картинку...</source>
        <translation>Save Picture...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Записать рисунок в файл PNG или SVG.</source>
        <translation>Write the drawing to a PNG or SVG file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Вписать в окно</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Показать рисунок целиком.</source>
        <translation>Show the whole drawing.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>«Текст» — BDF-файл, «Схема» — он же нарисованный.</source>
        <translation>&quot;Text&quot;: the BDF file; &quot;Drawing&quot;: the same file drawn.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Схема</source>
        <translation>Drawing</translation>
    </message>
</context>
<context>
    <name>TF_DeltesSubStrings</name>
    <message>
        <location filename="../src/app/UF_DeleteStringsInBDF.cpp" line="+17"/>
        <source>F_DeltesSubStrings</source>
        <translation>Strings to Delete</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Строки, удаляемые из имён цепей, по одной в строке: при чтении списка цепей с «DeleteSubStringWhenLoad» и в BDF с «Deletes Strings».</source>
        <translation>Strings removed from net names, one per line: when a netlist is read with &quot;Strip strings on load&quot;, and in a BDF with &quot;Strip strings&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Одна удаляемая строка в строке; список действует сразу и между запусками не хранится.</source>
        <translation>One string to remove per line; the list counts at once and is not kept between runs.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Скрыть окно; список остаётся в силе до выхода из программы.</source>
        <translation>Hide the window; the list stays in force until the program ends.</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <location filename="../src/app/UF_MainDrop.cpp" line="+91"/>
        <source>Таблицу TLB (%1) бросьте на ту таблицу, в которую её нужно загрузить.</source>
        <translation>Drop the TLB table (%1) on the table it should be loaded into.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Файл %1 не распознан: это не список цепей, не файл назначений пинов (QSF, XDC, LPF, PCF, CST, PDC, BDF, BSF), не отчёт о пинах (.pin) и не таблица TLB. Ничего не загружено.</source>
        <translation>File %1 is not recognised: it is not a netlist, a pin-assignment file (QSF, XDC, LPF, PCF, CST, PDC, BDF, BSF), a pin report (.pin) or a TLB table. Nothing was loaded.</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainLanguage.cpp" line="+63"/>
        <location filename="../src/app/UF_MainLayout.cpp" line="+302"/>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PinSync %1

Сверяет печатную плату и ПЛИС на ней: находит пины, переставленные платой, и пишет исправленные назначения пинов.

GNU GPL версии 3 или более поздней.</source>
        <translation>PinSync %1

Keeps a circuit board and the FPGA on it in step: finds the pins the board swapped and writes corrected pin assignments.

GNU GPL version 3 or later.</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainLayout.cpp" line="-193"/>
        <source>Генератор QSF файла</source>
        <translation>QSF File Generator</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Путь к NetList (Tango format):</source>
        <translation>Netlist path (Tango format):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <location line="+166"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+4"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Путь к  QSF файлу:</source>
        <translation>QSF file path:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DesNameFpga:</source>
        <translation>FPGA designator:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eq</source>
        <translation>Exact</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SignalName:</source>
        <translation>Signal name:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BezPovtoreniy</source>
        <translation>One row per net</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DeleteSubStringWhenLoad</source>
        <translation>Strip strings on load</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Без пути листа</source>
        <translation>No sheet path</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DeleteInBDFStrings</source>
        <translation>Strings to delete</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete Skobki [ ] </source>
        <translation>Remove brackets [ ] </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Создаем столбец соответсвия в QSF</source>
        <translation>Map board pins into QSF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Заменить в QSF File сигналы новыми</source>
        <translation>Write QSF with new pins</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Полностью автоматизируем процесс</source>
        <translation>Run all steps</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Задать Новые Название сигналов в QSF</source>
        <translation>Rename QSF signals from netlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Add Pin Name</source>
        <translation>Add pin name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Переименовать во всех назначениях</source>
        <translation>Rename in all assignments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Создать QSF сигналы</source>
        <translation>Write QSF assignments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Создать BDF по QSF таблице</source>
        <translation>BDF from QSF table</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WithConnects</source>
        <translation>With wires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AnyTypePin</source>
        <translation>Any pin type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deletes Strings</source>
        <translation>Strip strings</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deletes Diff in BDF</source>
        <translation>Omit diff _N in BDF</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Корпус</source>
        <translation>Package</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Проверить на повторения</source>
        <translation>Check duplicates</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear NetTable</source>
        <translation>Clear net table</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OpenCurDirectory</source>
        <translation>Open output folder</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Путь к выводам ПЛИС (.pin, .txt, .csv):</source>
        <translation>Path to the FPGA pins (.pin, .txt, .csv):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Корпус ПЛИС:</source>
        <translation>FPGA package:</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainGuide.cpp" line="+62"/>
        <source>Список цепей платы: Tango, KiCad, OrCAD PCB II, Allegro, Telesis, PADS или Cadnetix (диалект узнаётся по содержимому). Читается в верхнюю таблицу, как только путь назван; список помнит 20 последних путей.</source>
        <translation>The board&apos;s netlist: Tango, KiCad, OrCAD PCB II, Allegro, Telesis, PADS or Cadnetix (the dialect is told by the content). It is read into the upper table as soon as the path names it; the list remembers the last 20 paths.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Выбрать файл списка цепей и сразу прочитать его в верхнюю таблицу. При пустой строке диалог открывается в папке уже заданного файла.</source>
        <translation>Choose the netlist file and read it into the upper table at once. With the box empty the dialog opens in the folder of a file already given.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Прочитать список цепей из строки заново, с нынешними «DesNameFpga:», «Eq» и другими параметрами чтения.</source>
        <translation>Read the netlist of the box again, with the current &quot;FPGA designator:&quot;, &quot;Exact&quot; and the other reading options.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Назначения пинов проекта ПЛИС: Quartus .qsf, схема .bdf или символ .bsf, Vivado .xdc, Lattice .lpf, iCE40 .pcf, Gowin .cst, Libero .pdc. Читаются в нижнюю таблицу; рядом с файлом остаётся его копия &lt;файл&gt;.bak.</source>
        <translation>The FPGA project&apos;s pin assignments: Quartus .qsf, schematic .bdf or symbol .bsf, Vivado .xdc, Lattice .lpf, iCE40 .pcf, Gowin .cst, Libero .pdc. Read into the lower table; a copy &lt;file&gt;.bak is left beside the file.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Выбрать файл назначений и прочитать его в нижнюю таблицу (читатель выбирает фильтр диалога). При пустой строке диалог открывается в папке списка цепей.</source>
        <translation>Choose the assignment file and read it into the lower table (the dialog&apos;s filter chooses the reader). With the box empty the dialog opens in the netlist&apos;s folder.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Прочитать файл из строки заново; читатель выбирается по расширению: .qsf, .bdf, .bsf, .xdc, .lpf, .pcf, .cst, .pdc.</source>
        <translation>Read the file of the box again; the extension chooses the reader: .qsf, .bdf, .bsf, .xdc, .lpf, .pcf, .cst, .pdc.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Выводы ПЛИС: отчёт Quartus о пинах (&lt;проект&gt;.pin), файл корпуса AMD (&lt;кристалл&gt;&lt;корпус&gt;pkg.txt или .csv), таблица портов Vivado (.csv) или распиновка Lattice (.csv); вид файла узнаётся по содержимому. Роль, банк и пара каждого шарика; напряжения банков — из файла, а где он молчит, по именам цепей питания на плате. Их читают «Проверить свопы», «Проверить плату» и «Корпус».</source>
        <translation>The FPGA&apos;s pins: a Quartus pin report (&lt;project&gt;.pin), an AMD package file (&lt;device&gt;&lt;package&gt;pkg.txt or .csv), a Vivado port table (.csv) or a Lattice pinout (.csv); the kind of file is told by its content. The role, bank and pair of every ball; the banks&apos; voltages from the file, and where it is silent, from the names of the board&apos;s supply nets. Read by &quot;Check swaps&quot;, &quot;Check board&quot; and &quot;Package&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Выбрать файл выводов ПЛИС; он читается сразу, и что в нём найдено, видно в журнале.</source>
        <translation>Choose the file of the FPGA&apos;s pins; it is read at once, and what it holds shows in the log.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Корпус, в котором стоит ПЛИС: распиновка Lattice описывает несколько корпусов сразу, и проверка читает шарики выбранного.</source>
        <translation>The package the FPGA comes in: a Lattice pinout describes several packages at once, and the check reads the balls of the one chosen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Оценить каждый своп нижней таблицы по выводам ПЛИС (без «New Pin» сначала сопоставить таблицы): ошибка — новый шарик не ввод-вывод, занят или напряжение его банка не подходит стандарту сигнала; предупреждение — ноги дифференциальной пары поменялись местами или разошлись, тактовый сигнал ушёл с тактового входа, шарик служит VREF или конфигурации, стандарт или напряжение неизвестны. Итог — в окне «Проверка свопов».</source>
        <translation>Judge every swap of the lower table against the FPGA&apos;s pins (without &quot;New Pin&quot;, match the tables first): error — the new ball is no I/O, is taken, or its bank&apos;s voltage does not suit the signal&apos;s standard; warning — the legs of a differential pair are turned over or split, a clock left a clock input, the ball serves as VREF or configuration, the standard or the voltage is unknown. The result shows in the &quot;Swap review&quot; window.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Позиционное обозначение ПЛИС на плате (например, U1): из списка цепей берутся выводы только тех компонентов, чьё обозначение начинается с него (с «Eq» — равно ему); пусто или * — всех. После изменения нажмите «Load».</source>
        <translation>The FPGA&apos;s designator on the board (U1, say): the netlist gives the pins only of the parts whose designator begins with it (with &quot;Exact&quot;: equals it); empty or * takes every part. Press &quot;Load&quot; after a change.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Обозначение должно совпасть с «DesNameFpga:» целиком; без отметки берётся каждое, что с него начинается (U1 возьмёт и U10, U11).</source>
        <translation>The designator must match &quot;FPGA designator:&quot; exactly; unticked, every designator that begins with it is taken (U1 also takes U10, U11).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ни одна команда это поле не читает, и оно не сохраняется.</source>
        <translation>No command reads this box, and it is not saved.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Без повторений: одна строка на цепь (её первый узел) вместо строки на каждый узел.</source>
        <translation>Without repeats: one row per net (its first node) instead of one row per node.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Иерархическое имя цепи без пути листа: /FPGA/DDR3_A0 читается как DDR3_A0.</source>
        <translation>A hierarchical net name without its sheet path: /FPGA/DDR3_A0 is read as DDR3_A0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>При чтении списка цепей удалять из имён цепей строки списка удаления (кнопка «DeleteInBDFStrings»).</source>
        <translation>When the netlist is read, remove the strings of the deletion list (the button &quot;Strings to delete&quot;) from net names.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Открыть список удаляемых строк, по одной в строке (в начале — FPGA_). Его читают «DeleteSubStringWhenLoad» и «Deletes Strings»; между запусками он не хранится.</source>
        <translation>Open the list of strings to delete, one per line (FPGA_ at the start). Read by &quot;Strip strings on load&quot; and &quot;Strip strings&quot;; not kept between runs.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>При чтении файла назначений убирать из имён сигналов первую пару квадратных скобок.</source>
        <translation>When the assignment file is read, remove the first pair of square brackets from signal names.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Для каждого сигнала нижней таблицы найти цепь платы с тем же именем и вписать её пин в «New Pin», где плата подключила сигнал к другому пину. Число свопов — в журнале.</source>
        <translation>For every signal of the lower table find the board&apos;s net of the same name and write its pin into &quot;New Pin&quot; where the board connected the signal to another pin. The log gives the number of swaps.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Записать рядом с файлом из строки QSF копию &lt;имя&gt;_new.&lt;расширение&gt;, в которой изменены только пины (и имена) изменённых назначений.</source>
        <translation>Write a copy &lt;name&gt;_new.&lt;ext&gt; beside the file of the QSF box, with only the pins (and names) of the changed assignments changed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Всё сразу: прочитать верхние пути обоих списков, сопоставить таблицы и записать &lt;имя&gt;_new.&lt;расширение&gt; рядом с файлом назначений.</source>
        <translation>All at once: read the top path of both histories, map the tables and write &lt;name&gt;_new.&lt;ext&gt; beside the assignment file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Дать сигналам нижней таблицы имена цепей платы на тех же пинах (с префиксом «Add Pin Name», если он отмечен).</source>
        <translation>Give the signals of the lower table the names of the board&apos;s nets on the same pins (with the &quot;Add pin name&quot; prefix when ticked).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Префикс, который отмеченный «Add Pin Name» ставит перед новыми именами сигналов и именами пинов в BDF.</source>
        <translation>The prefix a ticked &quot;Add pin name&quot; puts before new signal names and the pin names of a BDF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ставить текст поля «Add Pin Name» перед новыми именами сигналов и именами пинов в BDF.</source>
        <translation>Put the text of the &quot;Add pin name&quot; box before new signal names and the pin names of a BDF.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В &lt;имя&gt;_new переименованный сигнал меняется и во всех других назначениях: стандарт ввода-вывода, подтяжки, временные ограничения.</source>
        <translation>In &lt;name&gt;_new a renamed signal changes in every other assignment as well: I/O standard, pulls, timing constraints.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Записать назначения set_location_assignment из столбцов «Pin» и «Signal» нижней таблицы в qsffile.qsf в папке программы («OpenCurDirectory»); полный путь — в журнале.</source>
        <translation>Write set_location_assignment lines from the &quot;Pin&quot; and &quot;Signal&quot; columns of the lower table to qsffile.qsf in the program&apos;s folder (&quot;Open output folder&quot;); the log gives the full path.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Записать BDF-схему с символом пина на каждую строку нижней таблицы с типом Input, Output или Bidir в myy_QSF.bdf в папке программы и показать её. Строки без типа входят только с «AnyTypePin».</source>
        <translation>Write a BDF schematic with a pin symbol for every row of the lower table typed Input, Output or Bidir to myy_QSF.bdf in the program&apos;s folder, and show it. Rows without a type go in only with &quot;Any pin type&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>В BDF за каждым символом пина — проводник с подписью того же имени.</source>
        <translation>In a BDF every pin symbol is followed by a wire labelled with the same name.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В BDF строка без типа пина становится входом; без отметки она не даёт символа. Тип задают меню таблицы «Задать тип пина» и клавиши i, o, b, n.</source>
        <translation>In a BDF a row without a pin type becomes an input; unticked, it gives no symbol. The table&apos;s menu &quot;Set pin type&quot; and the keys i, o, b, n set the type.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>В BDF по таблице цепей: собрать нумерованные сигналы DATA0 … DATA7 в один пин шины DATA[0..7].</source>
        <translation>In a BDF of the net table: gather numbered signals DATA0 ... DATA7 into one bus pin DATA[0..7].</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В BDF по таблице цепей: удалить из имён строки списка удаления («DeleteInBDFStrings»).</source>
        <translation>In a BDF of the net table: remove the strings of the deletion list (&quot;Strings to delete&quot;) from names.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В BDF по таблице цепей: пропустить отрицательные половины дифференциальных пар (имена, кончающиеся на _N).</source>
        <translation>In a BDF of the net table: leave out the negative halves of differential pairs (names ending in _N).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Нарисовать корпус ПЛИС по отчёту о пинах (без отчёта — по пинам таблиц) со свопами нижней таблицы в виде стрелок.</source>
        <translation>Draw the FPGA package from the pin report (without one, from the tables&apos; pins) with the lower table&apos;s swaps as arrows.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Найти в верхней таблице цепи, подключённые к нескольким пинам ПЛИС; каждая — строка в журнале.</source>
        <translation>Find the nets of the upper table connected to several FPGA pins; each is a line in the log.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Очистить верхнюю таблицу (Ctrl+Z вернёт её).</source>
        <translation>Empty the upper table (Ctrl+Z brings it back).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Открыть в файловом менеджере папку, куда программа пишет qsffile.qsf, myy_QSF.bdf и myy_NET.bdf: рядом с программой или, у установленной, ~/.local/share/PinSync.</source>
        <translation>Open the folder the program writes qsffile.qsf, myy_QSF.bdf and myy_NET.bdf to in the file manager: beside the program or, when installed, ~/.local/share/PinSync.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Язык программы</source>
        <translation>Program language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Версия и лицензия программы.</source>
        <translation>The program&apos;s version and licence.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Цепи платы из списка цепей: сигнал, обозначение, пин, компонент, тип пина. Правая кнопка — меню таблицы; клавиши i, o, b, n задают тип пина.</source>
        <translation>The board&apos;s nets from the netlist: signal, designator, pin, part, pin type. The right button opens the table&apos;s menu; the keys i, o, b, n set the pin type.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Файл, из которого прочитана таблица.</source>
        <translation>The file the table was read from.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Число строк, прочитанных в верхнюю таблицу.</source>
        <translation>The number of rows read into the upper table.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Искать в верхней таблице (цепи платы).</source>
        <translation>Search the upper table (the board&apos;s nets).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Искать в нижней таблице (назначения пинов).</source>
        <translation>Search the lower table (the pin assignments).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Текст для поиска: «Поиск» подсвечивает каждую ячейку с ним в отмеченных таблицах, стрелки переходят от одной к другой.</source>
        <translation>The text to find: &quot;Find&quot; highlights every cell holding it in the ticked tables, the arrows step from one to the next.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подсветить все ячейки с текстом в отмеченных таблицах («NetFind», «QSF File»).</source>
        <translation>Highlight every cell holding the text in the ticked tables (&quot;Net table&quot;, &quot;QSF table&quot;).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Следующее совпадение</source>
        <translation>Next match</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Предыдущее совпадение</source>
        <translation>Previous match</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Назначения пинов проекта: пин, сигнал, пин платы («New Pin», после сопоставления), тип пина. Здесь видны результаты команд. Правая кнопка — меню таблицы.</source>
        <translation>The project&apos;s pin assignments: pin, signal, the board&apos;s pin (&quot;New Pin&quot;, after mapping), pin type. The commands&apos; results show here. The right button opens the table&apos;s menu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Журнал: что прочитано, что записано (с полным путём), что найдено, и подсказки.</source>
        <translation>The log: what was read, what was written (with its full path), what was found, and hints.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Записать BDF по этой таблице (myy_QSF.bdf или myy_NET.bdf в папке программы) и показать её.</source>
        <translation>Write a BDF of this table (myy_QSF.bdf or myy_NET.bdf in the program&apos;s folder) and show it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Очистить выделенные строки нижней таблицы.</source>
        <translation>Blank the selected rows of the lower table.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сохранить эту таблицу в &lt;имя таблицы&gt;.tlb в текущую папку (папку файла, выбранного в диалоге последним); путь — в журнале.</source>
        <translation>Save this table as &lt;table name&gt;.tlb in the current folder (that of the file last chosen in a dialog); the log gives the path.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Прочитать в эту таблицу файл TLB.</source>
        <translation>Read a TLB file into this table.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Скопировать нижнюю таблицу в буфер обмена текстом с табуляциями.</source>
        <translation>Copy the lower table to the clipboard as tab-separated text.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Вставить в эту таблицу текст с табуляциями из буфера обмена.</source>
        <translation>Paste tab-separated text from the clipboard into this table.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Тип пина выделенных строк: его читает BDF.</source>
        <translation>The pin type of the selected rows: the BDF reads it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вход (клавиша i в таблице цепей).</source>
        <translation>Input (key i in the net table).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Выход (клавиша o в таблице цепей).</source>
        <translation>Output (key o in the net table).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Двунаправленный (клавиша b в таблице цепей).</source>
        <translation>Bidirectional (key b in the net table).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Без типа: в BDF не входит (клавиша n в таблице цепей).</source>
        <translation>No type: left out of a BDF (key n in the net table).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>«DesNameFpga:» пусто: в таблице выводы всех компонентов платы, их %1 (%2). Впишите обозначение ПЛИС (например, U1) и нажмите «Load»: останутся только её выводы.</source>
        <translation>&quot;FPGA designator:&quot; is empty: the table holds the pins of every part of the board, %1 of them (%2). Type the FPGA&apos;s designator (U1, say) and press &quot;Load&quot;: only its pins stay.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>«DesNameFpga:» или «Eq» изменены после чтения списка цепей: нажмите «Load» в его строке, чтобы прочитать его заново с новым отбором.</source>
        <translation>&quot;FPGA designator:&quot; or &quot;Exact&quot; changed after the netlist was read: press &quot;Load&quot; on its row to read it again with the new choice.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Поиск: отметьте, где искать, — «NetFind» (верхняя таблица) и/или «QSF File» (нижняя).</source>
        <translation>Find: tick where to search, &quot;Net table&quot; (upper) and/or &quot;QSF table&quot; (lower).</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Первый запуск: в строки путей внесены файлы примера из %1. Впишите U1 в «DesNameFpga:», нажмите «Load» в строках списка цепей и QSF, затем «Проверить свопы».</source>
        <translation>First start: the path boxes hold the example files of %1. Type U1 into &quot;FPGA designator:&quot;, press &quot;Load&quot; on the netlist and QSF rows, then &quot;Check swaps&quot;.</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainLayout.cpp" line="+8"/>
        <source>Проверить свопы</source>
        <translation>Check swaps</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Таблица из Altium Net List</source>
        <translation>Netlist table</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Количество строк:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>NetFind</source>
        <translation>Net table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QSF File</source>
        <translation>QSF table</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Поиск по элементам списка смежности:</source>
        <translation>Find in the tables:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Поиск</source>
        <translation>Find</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Таблица из Quartus QSF файл</source>
        <translation>QSF file table</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Создать BDF File с пинами</source>
        <translation>Create BDF file with pins</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Удалить строки</source>
        <translation>Delete rows</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сохранить таблицу в TLB  файла</source>
        <translation>Save table to TLB file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Загрузить таблицу из  TBL файла</source>
        <translation>Load table from TLB file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сохранить в Буфер обмена</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вставить из буфера обмена</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Задать тип пина</source>
        <translation>Set pin type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bidir</source>
        <translation>Bidir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainQsf.cpp" line="+37"/>
        <source>Имена цепей платы начинаются с пути листа (%1): включите &quot;%2&quot; и загрузите NetList снова</source>
        <translation>The board&apos;s net names start with a sheet path (%1): check &quot;%2&quot; and load the NetList again</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Полностью автоматизируем процесс: %1</source>
        <translation>Run all steps: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>не задан путь к NetList</source>
        <translation>no netlist path given</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>не задан путь к QSF файлу</source>
        <translation>no QSF file path given</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainSwaps.cpp" line="+62"/>
        <source>Выводы ПЛИС %1: в файле корпуса %2; выберите корпус ПЛИС.</source>
        <translation>FPGA pins %1: the file holds the packages %2; choose the FPGA package.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Выводы ПЛИС %1: %2, пинов: %3, банков: %4</source>
        <translation>FPGA pins %1: %2, pins: %3, banks: %4</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Проверка свопов: %1</source>
        <translation>Swap check: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Нет свопов для записи: файл не записан.</source>
        <translation>No swap to write: no file written.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Записаны принятые свопы (%1 из %2): %3</source>
        <translation>Accepted swaps written (%1 of %2): %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Проверка платы: укажите в DesNameFpga обозначение ПЛИС на плате.</source>
        <translation>Board check: enter the FPGA&apos;s designator on the board in &quot;FPGA designator&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Проверка платы: %1</source>
        <translation>Board check: %1</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainTables.cpp" line="+243"/>
        <location line="+12"/>
        <source>The system offers no clipboard.</source>
        <translation>The system offers no clipboard.</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainUndo.cpp" line="+78"/>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отменить последнюю команду, изменившую таблицы (хранятся 100 шагов)</source>
        <translation>Undo the last command that changed the tables (100 steps are kept)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вернуть отменённую команду</source>
        <translation>Redo the command undone</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainPackage.cpp" line="+33"/>
        <source>Корпус: нет ни выводов ПЛИС, ни пинов в таблицах.</source>
        <translation>Package: neither FPGA pins nor pins in the tables.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Корпус: пинов %1, свопов %2</source>
        <translation>Package: pins %1, swaps %2</translation>
    </message>
    <message>
        <location filename="../src/app/UF_MainBdf.cpp" line="+60"/>
        <source>В BDF нет ни одного пина: ни у одной строки таблицы нет типа пина Input, Output или Bidir, а строка без типа входит только с «AnyTypePin». Отметьте «AnyTypePin» или задайте типы (меню таблицы «Задать тип пина», в таблице цепей также клавиши i, o, b).</source>
        <translation>The BDF holds no pin: no row of the table has the pin type Input, Output or Bidir, and a row without a type goes in only with &quot;Any pin type&quot;. Tick &quot;Any pin type&quot; or set the types (the table&apos;s menu &quot;Set pin type&quot;, in the net table also the keys i, o, b).</translation>
    </message>
</context>
<context>
    <name>TF_Package</name>
    <message>
        <location filename="../src/app/UF_Package.cpp" line="+45"/>
        <source>Корпус</source>
        <translation>Package</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Крупнее (+, колесо мыши)</source>
        <translation>Zoom in (+, mouse wheel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Мельче (−, колесо мыши)</source>
        <translation>Zoom out (−, mouse wheel)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вписать в окно</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Весь корпус в окне (0)</source>
        <translation>The whole package in the window (0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сохранить картинку...</source>
        <translation>Save Picture...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG или SVG</source>
        <translation>PNG or SVG</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Колесо мыши или + и − — масштаб, перетаскивание — сдвиг. Подсказка шарика — его имя, цепь платы и сигнал проекта; щелчок по шарику выбирает его своп в «Проверка свопов».</source>
        <translation>Mouse wheel or + and -: zoom; drag: pan. A ball&apos;s tip gives its name, the board&apos;s net and the project&apos;s signal; a click on a ball selects its swap in &quot;Swap Check&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Пины корпуса (открытая площадка отдельно), банки и свопы с числом ошибок и предупреждений.</source>
        <translation>The package&apos;s pins (an exposed pad apart), banks and swaps with the number of errors and warnings.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Пинов %1, банков %2, свопов %3 (ошибок %4, предупреждений %5)</source>
        <translation>Pins %1, banks %2, swaps %3 (errors %4, warnings %5)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 + открытая площадка</source>
        <translation>%1 + exposed pad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 + открытых площадок: %2</source>
        <translation>%1 + exposed pads: %2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Картинка корпуса записана: %1</source>
        <translation>Package picture written: %1</translation>
    </message>
</context>
<context>
    <name>TF_Swaps</name>
    <message>
        <location filename="../src/app/UF_Swaps.cpp" line="+63"/>
        <source>Свопов: %1, не проверено: %2</source>
        <translation>Swaps: %1, not checked: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Свопов: %1, ошибок: %2, предупреждений: %3</source>
        <translation>Swaps: %1, errors: %2, warnings: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Замечаний по плате: %1, ошибок: %2, предупреждений: %3</source>
        <translation>Board findings: %1, errors: %2, warnings: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Проверка свопов</source>
        <translation>Swap Check</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Записать принятые</source>
        <translation>Write accepted</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Проверить плату</source>
        <translation>Check board</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Корпус</source>
        <translation>Package</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Свопы на чертеже корпуса</source>
        <translation>The swaps on the package drawing</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Сколько свопов оценено и сколько из них ошибок и предупреждений.</source>
        <translation>How many swaps were judged, and how many of them are errors and warnings.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Каждый своп нижней таблицы главного окна с оценкой по отчёту о пинах и её причиной. Отметка в строке принимает своп; выбранный своп обведён на чертеже «Корпус».</source>
        <translation>Every swap of the main window&apos;s lower table with its verdict from the pin report and the reason. The tick in a row accepts the swap; the swap selected is ringed on the &quot;Package&quot; drawing.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Записать рядом с файлом назначений &lt;имя&gt;_new.&lt;расширение&gt;, где изменены только принятые свопы; полный путь — в журнале главного окна.</source>
        <translation>Write &lt;name&gt;_new.&lt;ext&gt; beside the assignment file with only the accepted swaps changed; the main window&apos;s log gives the full path.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Сверить цепи питания и земли платы (список цепей и «DesNameFpga:») с ролями шариков в отчёте о пинах; находки — в таблице ниже.</source>
        <translation>Check the board&apos;s power and ground nets (the netlist and &quot;FPGA designator:&quot;) against the balls&apos; roles in the pin report; the findings are in the table below.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сколько замечаний по плате и сколько из них ошибок и предупреждений.</source>
        <translation>How many board findings there are, and how many of them are errors and warnings.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Замечания проверки платы: шарик, цепь платы, роль шарика в отчёте и что не так.</source>
        <translation>The board check&apos;s findings: the ball, the board&apos;s net, the ball&apos;s role in the report and what is wrong.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../src/app/UF_AddToPinName.cpp" line="+14"/>
        <source>Form2</source>
        <translation>Form2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Вспомогательное поле: программа его не читает.</source>
        <translation>An auxiliary box: the program does not read it.</translation>
    </message>
</context>
<context>
    <name>pinsync::Backup</name>
    <message>
        <location filename="../src/core/Backup.h" line="+13"/>
        <source>Ошибка копирования файла!</source>
        <translation>File copy failed!</translation>
    </message>
</context>
<context>
    <name>pinsync::BoardCheck</name>
    <message>
        <location filename="../src/pinmap/BoardCheck.cpp" line="+81"/>
        <source>Пин %1 (%2) не подключён ни к одной цепи платы.</source>
        <translation>Pin %1 (%2) is on no net of the board.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Пин %1 (%2) — единственный узел цепи %3.</source>
        <translation>Pin %1 (%2) is the only node of net %3.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Пин %1 (%2) на цепи %3, в имени которой нет GND или VSS.</source>
        <translation>Pin %1 (%2) is on net %3, whose name has no GND or VSS.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Пин %1 (%2) на цепи %3 с другими узлами, а его подключать нельзя.</source>
        <translation>Pin %1 (%2) is on net %3 with other nodes, but it must not be connected.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Неиспользуемый пин %1 (%2) на цепи %3 с другими узлами.</source>
        <translation>Unused pin %1 (%2) is on net %3 with other nodes.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Пин %1 (%2) на цепи %3 (%4)</source>
        <translation>Pin %1 (%2) on net %3 (%4)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, а банк %2 питается %3.</source>
        <translation>%1, but bank %2 is powered at %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, а ему нужно %2.</source>
        <translation>%1, but it needs %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Банк %1 питают цепи разных напряжений: %2 (%3).</source>
        <translation>Bank %1 is supplied by nets of different voltages: %2 (%3).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Пина %1 (цепь %2) нет в данных корпуса.</source>
        <translation>Pin %1 (net %2) is not in the package data.</translation>
    </message>
</context>
<context>
    <name>pinsync::Constraints</name>
    <message>
        <location filename="../src/formats/constraints/ConstraintFile.cpp" line="+64"/>
        <source>The file &quot;%1&quot; holds bytes that are not text in its encoding; they could not be kept</source>
        <translation>The file &quot;%1&quot; holds bytes that are not text in its encoding; they could not be kept</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Row %1 has the pin &quot;%2&quot; and no signal</source>
        <translation>Row %1 has the pin &quot;%2&quot; and no signal</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/formats/qsf/QsfAssignments.cpp" line="+59"/>
        <source>Row %1: the signal &quot;%2&quot; on the pin &quot;%3&quot; cannot be written in a %4 file</source>
        <translation>Row %1: the signal &quot;%2&quot; on the pin &quot;%3&quot; cannot be written in a %4 file</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The text holds characters that its encoding cannot store</source>
        <translation>The text holds characters that its encoding cannot store</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>It is the file being read</source>
        <translation>It is the file being read</translation>
    </message>
    <message>
        <location filename="../src/formats/constraints/ConstraintReplacement.cpp" line="+23"/>
        <source>Line %1: the %2 &quot;%3&quot; cannot be written in a %4 file</source>
        <translation>Line %1: the %2 &quot;%3&quot; cannot be written in a %4 file</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Line %1: the file places %2 on &quot;%3&quot;, the table on &quot;%4&quot;: the table changed since the file was read</source>
        <translation>Line %1: the file places %2 on &quot;%3&quot;, the table on &quot;%4&quot;: the table changed since the file was read</translation>
    </message>
    <message>
        <location filename="../src/formats/constraints/StatementScanner.cpp" line="+61"/>
        <location filename="../src/formats/constraints/TclScript.cpp" line="+193"/>
        <source>the quote opened here is never closed</source>
        <translation>the quote opened here is never closed</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the statement that starts here is not ended by &quot;;&quot;</source>
        <translation>the statement that starts here is not ended by &quot;;&quot;</translation>
    </message>
    <message>
        <location filename="../src/formats/constraints/TclScript.cpp" line="-27"/>
        <source>the brace opened here is never closed</source>
        <translation>the brace opened here is never closed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a closing brace is followed by other characters</source>
        <translation>a closing brace is followed by other characters</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>a closing quote is followed by other characters</source>
        <translation>a closing quote is followed by other characters</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>brackets are nested too deeply</source>
        <translation>brackets are nested too deeply</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+43"/>
        <source>the bracket opened here is never closed</source>
        <translation>the bracket opened here is never closed</translation>
    </message>
    <message>
        <location filename="../src/formats/cst/CstReader.cpp" line="+29"/>
        <source>IO_LOC needs a port and a location</source>
        <translation>IO_LOC needs a port and a location</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IO_PORT names no port</source>
        <translation>IO_PORT names no port</translation>
    </message>
    <message>
        <location filename="../src/formats/lpf/LpfReader.cpp" line="+32"/>
        <source>LOCATE COMP names no port</source>
        <translation>LOCATE COMP names no port</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SITE is not followed by a site</source>
        <translation>SITE is not followed by a site</translation>
    </message>
    <message>
        <location filename="../src/formats/pcf/PcfReader.cpp" line="+57"/>
        <location filename="../src/formats/pdc/PdcReader.cpp" line="+41"/>
        <source>the option %1 has no value</source>
        <translation>the option %1 has no value</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>set_io needs a port and a pin</source>
        <translation>set_io needs a port and a pin</translation>
    </message>
    <message>
        <location filename="../src/formats/pdc/PdcReader.cpp" line="+16"/>
        <source>set_io names no port</source>
        <translation>set_io names no port</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the port of set_io is not written out</source>
        <translation>the port of set_io is not written out</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the pin of set_io is not written out</source>
        <translation>the pin of set_io is not written out</translation>
    </message>
    <message>
        <location filename="../src/formats/PinAssignmentFiles.cpp" line="+74"/>
        <source>Its extension names no pin-assignment file (.qsf, .xdc, .lpf, .pcf, .cst, .pdc)</source>
        <translation>Its extension names no pin-assignment file (.qsf, .xdc, .lpf, .pcf, .cst, .pdc)</translation>
    </message>
    <message>
        <location filename="../src/formats/xdc/XdcReader.cpp" line="+104"/>
        <source>set_property -dict needs a property list and the objects</source>
        <translation>set_property -dict needs a property list and the objects</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the property list of -dict holds a property without a value</source>
        <translation>the property list of -dict holds a property without a value</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>set_property needs a property, a value and the objects</source>
        <translation>set_property needs a property, a value and the objects</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the pin of PACKAGE_PIN is not written out</source>
        <translation>the pin of PACKAGE_PIN is not written out</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PACKAGE_PIN %1 must name exactly one port</source>
        <translation>PACKAGE_PIN %1 must name exactly one port</translation>
    </message>
</context>
<context>
    <name>pinsync::DuplicateSignals</name>
    <message>
        <location filename="../src/pinmap/DuplicateSignals.cpp" line="+47"/>
        <source>Sig Name = %1; Device = %2; Count = %3</source>
        <translation>Sig Name = %1; Device = %2; Count = %3</translation>
    </message>
</context>
<context>
    <name>pinsync::FindingsModel</name>
    <message>
        <location filename="../src/app/SwapsModels.cpp" line="+192"/>
        <source>Пин</source>
        <translation>Pin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Цепь</source>
        <translation>Net</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вердикт</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Замечание</source>
        <translation>Finding</translation>
    </message>
</context>
<context>
    <name>pinsync::LineEdits</name>
    <message>
        <location filename="../src/core/LineEdits.cpp" line="+86"/>
        <source>такой строки в файле нет</source>
        <translation>the file has no such line</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>строка содержит байты, которые нельзя записать обратно без изменений</source>
        <translation>the line holds bytes that cannot be written back unchanged</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>правка выходит за пределы строки</source>
        <translation>the edit goes past the end of the line</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>правка содержит перевод строки</source>
        <translation>the edit holds a line break</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>новый текст нельзя записать в кодировке файла</source>
        <translation>the new text cannot be written in the file&apos;s encoding</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>It is the file being read</source>
        <translation>It is the file being read</translation>
    </message>
</context>
<context>
    <name>pinsync::NetList</name>
    <message>
        <location filename="../src/formats/netlist/AllegroNetList.cpp" line="+35"/>
        <source>ожидалось &quot;FILE_TYPE = EXPANDEDNETLIST;&quot;</source>
        <translation>expected &quot;FILE_TYPE = EXPANDEDNETLIST;&quot;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>неизвестная строка</source>
        <translation>unknown line</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>нет строки &quot;END.&quot; в конце файла</source>
        <translation>no &quot;END.&quot; line at the end of the file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>текст после &quot;END.&quot;</source>
        <translation>text after &quot;END.&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+5"/>
        <source>после &quot;NET_NAME&quot; нет имени цепи</source>
        <translation>no net name after &quot;NET_NAME&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/formats/netlist/KiCadNetList.cpp" line="+149"/>
        <location line="+16"/>
        <location filename="../src/formats/netlist/PadsNetList.cpp" line="+122"/>
        <location filename="../src/formats/netlist/TelesisNetList.cpp" line="+133"/>
        <source>нет закрывающей кавычки</source>
        <translation>no closing quote</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;NODE_NAME&quot; до первой &quot;NET_NAME&quot;</source>
        <translation>&quot;NODE_NAME&quot; before the first &quot;NET_NAME&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>строка узла должна иметь вид &quot;NODE_NAME обозначение вывод&quot;</source>
        <translation>a node line must read &quot;NODE_NAME designator pin&quot;</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/formats/netlist/OrcadPcb2NetList.cpp" line="+57"/>
        <source>комментарий &quot;{&quot; не закрыт &quot;}&quot;</source>
        <translation>comment &quot;{&quot; is not closed by &quot;}&quot;</translation>
    </message>
    <message>
        <location filename="../src/formats/netlist/CadnetixNetList.cpp" line="+51"/>
        <source>ожидалось &quot;PARTS LIST&quot; или &quot;NET LIST&quot;</source>
        <translation>expected &quot;PARTS LIST&quot; or &quot;NET LIST&quot;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>список цепей не закрыт строкой &quot;EOS&quot;</source>
        <translation>the net list is not closed by an &quot;EOS&quot; line</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>текст после &quot;EOS&quot; списка цепей</source>
        <translation>text after the net list&apos;s &quot;EOS&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>строка детали должна иметь вид &quot;значение корпус обозначение&quot;</source>
        <translation>a part line must read &quot;value package designator&quot;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>строка &quot;NODENAME&quot; должна кончаться &quot;$&quot;</source>
        <translation>a &quot;NODENAME&quot; line must end with &quot;$&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>у &quot;NODENAME&quot; нет имени цепи</source>
        <translation>&quot;NODENAME&quot; has no net name</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>узлы до первой строки &quot;NODENAME&quot;</source>
        <translation>nodes before the first &quot;NODENAME&quot; line</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>у обозначения &quot;%1&quot; нет вывода: узлы идут парами &quot;обозначение вывод&quot;</source>
        <translation>designator &quot;%1&quot; has no pin: nodes come in pairs &quot;designator pin&quot;</translation>
    </message>
    <message>
        <location filename="../src/formats/netlist/KiCadNetList.cpp" line="-58"/>
        <source>список &quot;(%1&quot; не закрыт до конца файла</source>
        <translation>list &quot;(%1&quot; is not closed before the end of the file</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>ожидалось &quot;(export&quot;</source>
        <translation>expected &quot;(export&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>текст после конца списка &quot;(export&quot;</source>
        <translation>text after the end of the &quot;(export&quot; list</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>после &quot;(&quot; нет имени списка</source>
        <translation>no list name after &quot;(&quot;</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>в &quot;(%1&quot; нет значения</source>
        <translation>&quot;(%1&quot; has no value</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>у компонента нет &quot;(ref&quot;</source>
        <translation>the component has no &quot;(ref&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>узел цепи стоит перед её &quot;(name&quot;</source>
        <translation>a node of the net comes before its &quot;(name&quot;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>у узла нет &quot;(ref&quot;</source>
        <translation>the node has no &quot;(ref&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>у узла нет &quot;(pin&quot;</source>
        <translation>the node has no &quot;(pin&quot;</translation>
    </message>
    <message>
        <location filename="../src/formats/netlist/OrcadPcb2NetList.cpp" line="-8"/>
        <source>ожидалась &quot;(&quot; в начале файла</source>
        <translation>expected &quot;(&quot; at the start of the file</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>ожидалась строка, начинающаяся с &quot;(&quot; или &quot;)&quot;</source>
        <translation>expected a line starting with &quot;(&quot; or &quot;)&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>строка вывода должна иметь вид &quot;( ВЫВОД ЦЕПЬ )&quot;</source>
        <translation>a pin line must read &quot;( PIN NET )&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>в заголовке компонента нет позиционного обозначения</source>
        <translation>the component header has no designator</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>блок компонента не закрыт &quot;)&quot;</source>
        <translation>the component block is not closed by &quot;)&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>файл не закрыт &quot;)&quot;</source>
        <translation>the file is not closed by &quot;)&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>текст после закрывающей &quot;)&quot; файла</source>
        <translation>text after the file&apos;s closing &quot;)&quot;</translation>
    </message>
    <message>
        <location filename="../src/formats/netlist/PadsNetList.cpp" line="-86"/>
        <source>ожидался заголовок &quot;*PADS</source>
        <translation>expected the header &quot;*PADS</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>строка вне разделов *PART* и *NET*</source>
        <translation>a line outside the *PART* and *NET* sections</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;*SIGNAL*&quot; вне раздела &quot;*NET*&quot;</source>
        <translation>&quot;*SIGNAL*&quot; outside the &quot;*NET*&quot; section</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>нет строки &quot;*END*&quot; в конце файла</source>
        <translation>no &quot;*END*&quot; line at the end of the file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>текст после &quot;*END*&quot;</source>
        <translation>text after &quot;*END*&quot;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>строка детали должна иметь вид &quot;обозначение тип&quot;</source>
        <translation>a part line must read &quot;designator type&quot;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>у &quot;*SIGNAL*&quot; нет имени цепи</source>
        <translation>&quot;*SIGNAL*&quot; has no net name</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>узлы до первой &quot;*SIGNAL*&quot;</source>
        <translation>nodes before the first &quot;*SIGNAL*&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/formats/netlist/TelesisNetList.cpp" line="+82"/>
        <source>узел &quot;%1&quot; должен иметь вид обозначение.вывод</source>
        <translation>node &quot;%1&quot; must read designator.pin</translation>
    </message>
    <message>
        <location filename="../src/formats/netlist/TelesisNetList.cpp" line="-140"/>
        <source>ожидалось &quot;$PACKAGES&quot; или &quot;$NETS&quot;</source>
        <translation>expected &quot;$PACKAGES&quot; or &quot;$NETS&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>нет строки &quot;$END&quot; в конце файла</source>
        <translation>no &quot;$END&quot; line at the end of the file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>текст после &quot;$END&quot;</source>
        <translation>text after &quot;$END&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>строка продолжается запятой, но файл кончился</source>
        <translation>the line continues with a comma, but the file ends</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>в строке корпуса нет &quot;;&quot;</source>
        <translation>the package line has no &quot;;&quot;</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>в строке цепи нет &quot;;&quot;</source>
        <translation>the net line has no &quot;;&quot;</translation>
    </message>
    <message>
        <location filename="../src/formats/netlist/TakenDesignators.cpp" line="+40"/>
        <source>DesNameFpga «%1» без Eq взял несколько компонентов (%2): %3 — отметьте Eq, чтобы взять только %1.</source>
        <translation>DesNameFpga “%1” without Eq took several parts (%2): %3 — check Eq to take only %1.</translation>
    </message>
</context>
<context>
    <name>pinsync::PackageData</name>
    <message>
        <location filename="../src/formats/package/AmdPackageFile.cpp" line="+69"/>
        <source>в заголовке таблицы нет столбцов Pin и Pin Name</source>
        <translation>the table head has no Pin and Pin Name columns</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>число выводов не распознано: &quot;%1&quot;</source>
        <translation>the pin count is not recognised: &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>в итоге указано %1 выводов, а в таблице их %2</source>
        <translation>the total says %1 pins, but the table holds %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>у вывода нет имени (Pin Name)</source>
        <translation>the pin has no name (Pin Name)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>нет таблицы выводов (строки &quot;Pin  Pin Name  ...&quot;)</source>
        <translation>no pin table (a line &quot;Pin  Pin Name  ...&quot;)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>текст после строки с числом выводов</source>
        <translation>text after the pin count line</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>ожидалось %1 полей через пробелы, найдено %2</source>
        <translation>expected %1 fields separated by blanks, found %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../src/formats/package/LatticePinout.cpp" line="+286"/>
        <location filename="../src/formats/package/VivadoPortTable.cpp" line="+127"/>
        <source>ожидалось не больше %1 полей через запятую, найдено %2</source>
        <translation>expected at most %1 comma-separated fields, found %2</translation>
    </message>
    <message>
        <location filename="../src/formats/package/AmdPinName.cpp" line="+146"/>
        <source>ножка %1 пары %2 банка %3 уже есть в строке %4</source>
        <translation>leg %1 of pair %2 of bank %3 is already on line %4</translation>
    </message>
    <message>
        <location filename="../src/formats/package/LatticePinout.cpp" line="-173"/>
        <source>ожидался заголовок &quot;PAD,Pin/Ball Function,Bank,...&quot;</source>
        <translation>expected the head &quot;PAD,Pin/Ball Function,Bank,...&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>в заголовке нет ни одного корпуса</source>
        <translation>the head names no package</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>нет таблицы выводов (строки &quot;PAD,Pin/Ball Function,Bank,...&quot;)</source>
        <translation>no pin table (a line &quot;PAD,Pin/Ball Function,Bank,...&quot;)</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>в файле несколько корпусов, выберите один из них: %1</source>
        <translation>the file holds several packages, choose one of them: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>корпуса %1 в файле нет; в нём есть: %2</source>
        <translation>the file has no package %1; it has: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>пара площадки %1 не сходится с парой площадки %2</source>
        <translation>the pair of pad %1 does not agree with the pair of pad %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>у площадки нет имени (Pin/Ball Function)</source>
        <translation>the pad has no name (Pin/Ball Function)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>пара указывает на площадку %1, которой в файле нет</source>
        <translation>the pair names pad %1, which the file lacks</translation>
    </message>
    <message>
        <location filename="../src/formats/package/PackageData.cpp" line="+89"/>
        <source>пользовательский ввод-вывод</source>
        <translation>user I/O</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>питание банка</source>
        <translation>bank supply</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>питание</source>
        <translation>power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>земля</source>
        <translation>ground</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>не подключён</source>
        <translation>no connect</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>конфигурация или JTAG</source>
        <translation>configuration or JTAG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>приёмопередатчик</source>
        <translation>transceiver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>аналоговый вход</source>
        <translation>analog input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>зарезервирован</source>
        <translation>reserved</translation>
    </message>
    <message>
        <location filename="../src/formats/package/PackageFile.cpp" line="+110"/>
        <source>это не данные выводов ПЛИС: ожидался отчёт Quartus (.pin), файл корпуса AMD (Device/Package, Pin  Pin Name ...), таблица портов Vivado (IO Bank,Pin Number,...,Site Type,...) или распиновка Lattice (PAD,Pin/Ball Function,...)</source>
        <translation>this is no FPGA pin data: expected a Quartus report (.pin), an AMD package file (Device/Package, Pin  Pin Name ...), a Vivado port table (IO Bank,Pin Number,...,Site Type,...) or a Lattice pinout (PAD,Pin/Ball Function,...)</translation>
    </message>
    <message>
        <location filename="../src/formats/package/PackageReading.cpp" line="+22"/>
        <source>кавычка поля не закрыта</source>
        <translation>the field&apos;s quote is not closed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>после закрывающей кавычки нет запятой</source>
        <translation>no comma after the closing quote</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>у вывода нет номера (Pin)</source>
        <translation>the pin has no ball (Pin)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>вывод %1 уже описан в строке %2</source>
        <translation>pin %1 is already described on line %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>в таблице нет ни одного вывода</source>
        <translation>the table holds no pin</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>банк %1 уже указан с напряжением %2 в строке %3</source>
        <translation>bank %1 is already given at %2 on line %3</translation>
    </message>
    <message>
        <location filename="../src/formats/package/VivadoPortTable.cpp" line="-8"/>
        <source>в заголовке таблицы нет столбцов Pin Number и Site Type</source>
        <translation>the table head has no Pin Number and Site Type columns</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>у вывода нет имени (Site Type)</source>
        <translation>the pin has no name (Site Type)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>напряжение банка %1 не распознано: &quot;%2&quot;</source>
        <translation>the voltage of bank %1 is not recognised: &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>нет таблицы выводов (строки &quot;IO Bank,Pin Number,Site,Site Type,...&quot;)</source>
        <translation>no pin table (a line &quot;IO Bank,Pin Number,Site,Site Type,...&quot;)</translation>
    </message>
</context>
<context>
    <name>pinsync::PinCorrespondence</name>
    <message>
        <location filename="../src/pinmap/PinCorrespondence.cpp" line="+96"/>
        <source>в нём нет некоторых строк таблицы цепей (другой файл или другие настройки чтения)</source>
        <translation>some rows of the net table are not in it (another file, or other reading options)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Пины цепей взяты только из таблицы цепей, не из NetList %1: %2</source>
        <translation>The balls of the nets were taken from the net table alone, not from NetList %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Количество свопированных пинов = %1</source>
        <translation>Swapped pins: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Сигнал %1 на плате подключён к пинам %2; назначенный пин %3 не из них, новый пин не выбран</source>
        <translation>On the board, signal %1 is connected to pins %2; its assigned pin %3 is none of them, so no new pin was chosen</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Назначений пинов: %1, из них нашли цепь платы: %2</source>
        <translation>Pin assignments: %1, of them matched a board net: %2</translation>
    </message>
</context>
<context>
    <name>pinsync::PinReport</name>
    <message>
        <location filename="../src/formats/pinreport/PinReportReader.cpp" line="+84"/>
        <source>в заголовке таблицы нет столбца Location</source>
        <translation>the table header has no Location column</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ожидалось %1 полей через двоеточие, найдено %2</source>
        <translation>expected %1 fields separated by colons, found %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>напряжение банка %1 не распознано: &quot;%2&quot;</source>
        <translation>the voltage of bank %1 is not recognised: &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>банк %1 уже указан с напряжением %2</source>
        <translation>bank %1 is already given with voltage %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>строка CHIP не называет проект и устройство</source>
        <translation>the CHIP line names no project and device</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>у пина нет Location</source>
        <translation>the pin has no Location</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>пин %1 уже описан в строке %2</source>
        <translation>pin %1 is already described on line %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>нет таблицы пинов (строки &quot;Pin Name/Usage : Location : ...&quot;)</source>
        <translation>no pin table (a line &quot;Pin Name/Usage : Location : ...&quot;)</translation>
    </message>
</context>
<context>
    <name>pinsync::Qsf</name>
    <message>
        <location filename="../src/formats/qsf/QsfOutput.cpp" line="+14"/>
        <source>Line %1 would hold a line break</source>
        <translation>Line %1 would hold a line break</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Line %1 holds characters that the Windows-1251 code page cannot store</source>
        <translation>Line %1 holds characters that the Windows-1251 code page cannot store</translation>
    </message>
    <message>
        <location filename="../src/formats/qsf/QsfReplacement.cpp" line="+287"/>
        <source>пин строки не совпадает с пином %1 таблицы: таблица изменилась после чтения файла</source>
        <translation>the line&apos;s pin does not match pin %1 of the table: the table changed after the file was read</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>новый пин &quot;%1&quot; нельзя вписать в строку, не изменив её другие поля</source>
        <translation>the new pin &quot;%1&quot; cannot be put into the line without changing its other fields</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>строку нельзя изменить, не переписав её целиком</source>
        <translation>the line cannot be changed without rewriting it whole</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>It is the QSF file being read</source>
        <translation>It is the QSF file being read</translation>
    </message>
</context>
<context>
    <name>pinsync::Severity</name>
    <message>
        <location filename="../src/pinmap/Severity.h" line="+18"/>
        <source>ок</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>не проверен</source>
        <translation>not checked</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>pinsync::SwapPlan</name>
    <message>
        <location filename="../src/pinmap/SwapPlan.cpp" line="+69"/>
        <source>не принят</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>на пин %1 переходит и сигнал %2 (строка %3)</source>
        <translation>signal %2 (row %3) moves onto pin %1 too</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>обмен пинами пишется только целиком, а сигнал %1 остаётся на пине %2</source>
        <translation>an exchange of pins is written whole or not at all, and signal %1 stays on pin %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>пин %1 остаётся за сигналом %2</source>
        <translation>pin %1 stays with signal %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Записан своп %1: %2 → %3</source>
        <translation>Swap written %1: %2 → %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Пропущен своп %1: %2 → %3 — %4</source>
        <translation>Swap skipped %1: %2 → %3 — %4</translation>
    </message>
</context>
<context>
    <name>pinsync::SwapVerdicts</name>
    <message>
        <location filename="../src/pinmap/SwapVerdicts.cpp" line="+51"/>
        <source>Пин %1 — питание (%2), не ввод-вывод.</source>
        <translation>Pin %1 is power (%2), not I/O.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Пин %1 — земля (%2), не ввод-вывод.</source>
        <translation>Pin %1 is ground (%2), not I/O.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Пин %1 — NC, внутри не подключён.</source>
        <translation>Pin %1 is NC, not connected inside.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Пин %1 — выделенный вывод (%2), не ввод-вывод.</source>
        <translation>Pin %1 is a dedicated pin (%2), not I/O.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Пин %1 не входит ни в один банк.</source>
        <translation>Pin %1 is in no bank.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Стандарт ввода-вывода неизвестен.</source>
        <translation>The I/O standard is unknown.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Стандарт ввода-вывода &quot;%1&quot; неизвестен.</source>
        <translation>The I/O standard &quot;%1&quot; is unknown.</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>Пин %1 — %2, подключать нельзя.</source>
        <translation>Pin %1 is %2: it must not be connected.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Пин %1 — вывод трансивера (%2), не ввод-вывод.</source>
        <translation>Pin %1 is a transceiver pin (%2), not an I/O.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Пин %1 — аналоговый вывод (%2), не ввод-вывод.</source>
        <translation>Pin %1 is an analog pin (%2), not an I/O.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Старого пина %1 нет в данных корпуса.</source>
        <translation>The old pin %1 is not in the package data.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Пина %1 нет в данных корпуса.</source>
        <translation>Pin %1 is not in the package data.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>банк %1 → %2</source>
        <translation>bank %1 → %2</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Напряжение банка %1 неизвестно: цепи его питания называют %2.</source>
        <translation>The voltage of bank %1 is unknown: its supply nets name %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Напряжение банка %1 неизвестно.</source>
        <translation>The voltage of bank %1 is unknown.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Банк %1 питается %2 (цепь платы %3), а стандарт &quot;%4&quot; требует %5.</source>
        <translation>Bank %1 is powered at %2 (board net %3), but the standard &quot;%4&quot; needs %5.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Банк %1 питается %2, а стандарт &quot;%3&quot; требует %4.</source>
        <translation>Bank %1 is powered at %2, but the standard &quot;%3&quot; needs %4.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Пин %1 служит конфигурации (%2).</source>
        <translation>Pin %1 serves configuration (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Пин %1 — также VREF банка %2: банк с опорным напряжением его потеряет.</source>
        <translation>Pin %1 is also the VREF of bank %2: a bank with a reference voltage loses it.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Пин %1 отмечен GND+ (неиспользуемый вход): выход на нём может не работать.</source>
        <translation>Pin %1 is marked GND+ (unused input): an output on it may not work.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>В данных корпуса пин %1 занят сигналом %2, которого нет в таблице.</source>
        <translation>In the package data pin %1 holds signal %2, which the table lacks.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Пин %1 — %2-вывод пары, которую занимает дифференциальный сигнал %3 (пин %4).</source>
        <translation>Pin %1 is the %2 leg of the pair the differential signal %3 holds (pin %4).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Сигнал %1 дифференциальный, а пин %2 не входит ни в одну пару.</source>
        <translation>Signal %1 is differential, but pin %2 is in no pair.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Полярность пары перевёрнута: %1-вывод %2 ложится на пин %3, %4-вывод пары.</source>
        <translation>Pair polarity turned over: the %1 leg %2 lands on pin %3, the %4 leg of a pair.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Половины пары %1 и %2 разошлись: пины %3 и %4 — не одна пара.</source>
        <translation>The halves of pair %1 and %2 are split: pins %3 and %4 are not one pair.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Тактовый сигнал %1 уходит с тактового пина %2 на пин %3, который тактовым входом не служит.</source>
        <translation>Clock %1 leaves clock-capable pin %2 for pin %3, which is no clock input.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>На пин %1 попадает и сигнал %2 (строка %3).</source>
        <translation>Pin %1 also gets signal %2 (row %3).</translation>
    </message>
</context>
<context>
    <name>pinsync::SwapsModel</name>
    <message>
        <location filename="../src/app/SwapsModels.cpp" line="-78"/>
        <source>Сигнал</source>
        <translation>Signal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Старый пин</source>
        <translation>Old pin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Новый пин</source>
        <translation>New pin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Стандарт</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вердикт</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Причины</source>
        <translation>Reasons</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Принять</source>
        <translation>Accept</translation>
    </message>
</context>
<context>
    <name>pinsync::TableFile</name>
    <message>
        <location filename="../src/formats/tlb/TableFile.h" line="+55"/>
        <source>the quote opened on this line is not closed; the line is read as one row</source>
        <translation>the quote opened on this line is not closed; the line is read as one row</translation>
    </message>
</context>
<context>
    <name>pinsync::TableStep</name>
    <message>
        <location filename="../src/workspace/TableUndo.cpp" line="+31"/>
        <source>таблица QSF</source>
        <translation>QSF table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>таблица цепей</source>
        <translation>net table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>обе таблицы</source>
        <translation>both tables</translation>
    </message>
</context>
<context>
    <name>pinsync::TextFile</name>
    <message>
        <location filename="../src/core/TextFile.cpp" line="+269"/>
        <source>It is a folder, not a file.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is a named pipe (FIFO), not a regular file.</source>
        <translation>It is a named pipe (FIFO), not a regular file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is a character device, not a regular file.</source>
        <translation>It is a character device, not a regular file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is a block device, not a regular file.</source>
        <translation>It is a block device, not a regular file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is a socket, not a regular file.</source>
        <translation>It is a socket, not a regular file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file holds %1 MiB; PinSync reads files of at most 1 GiB.</source>
        <translation>The file holds %1 MiB; PinSync reads files of at most 1 GiB.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+231"/>
        <source>No file name specified</source>
        <translation>No file name specified</translation>
    </message>
</context>
<context>
    <name>pinsync::UserError</name>
    <message>
        <location filename="../src/core/UserError.cpp" line="+45"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Range check error</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Grid index out of range</source>
        <translation>Grid index out of range</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot open clipboard: %1</source>
        <translation>Cannot open clipboard: %1</translation>
    </message>
</context>
<context>
    <name>pinsync::WindowSupport</name>
    <message>
        <location filename="../src/app/WindowSupport.h" line="+38"/>
        <source>There was not enough memory to finish the command. The tables are as they were before it.</source>
        <translation>There was not enough memory to finish the command. The tables are as they were before it.</translation>
    </message>
    <message>
        <location filename="../src/app/WindowSupport.cpp" line="+47"/>
        <source>Непредвиденная ошибка прервала команду.</source>
        <translation>An unexpected error stopped the command.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Непредвиденная ошибка прервала команду: %1</source>
        <translation>An unexpected error stopped the command: %1</translation>
    </message>
</context>
<context>
    <name>pinsync::Workspace</name>
    <message>
        <location filename="../src/workspace/Workspace.cpp" line="+61"/>
        <source>Записан файл: %1</source>
        <translation>File written: %1</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>В файле %1 нет ни одного назначения пинов: сравнивать не с чем.</source>
        <translation>File %1 holds no pin assignment: there is nothing to compare.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Изменено строк: %1</source>
        <translation>Lines changed: %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Напряжения банков по цепям платы не прочитаны: %1</source>
        <translation>The banks&apos; voltages were not read from the board&apos;s nets: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Выводы ПЛИС не заданы: свопы не проверены.</source>
        <translation>No FPGA pins given: the swaps are not checked.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Таблица QSF изменилась после проверки свопов (строка %1): проверьте свопы снова.</source>
        <translation>The QSF table changed after the swap check (row %1): check the swaps again.</translation>
    </message>
</context>
</TS>
