<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Actividades</name>
    <message>
        <source>Inodoro</source>
        <translation>Toilet</translation>
    </message>
    <message>
        <source>Ducha</source>
        <translation>Shower</translation>
    </message>
    <message>
        <source>Patio</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Lavarropa</source>
        <translation>Washer</translation>
    </message>
    <message>
        <source>Lavamanos</source>
        <translation>Washbasin</translation>
    </message>
    <message>
        <source>Cocina</source>
        <translation>Kitchen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>No hay agua suficiente</source>
        <translation>There is not enough water</translation>
    </message>
    <message>
        <source>Se intenta concientizar acerca del agua potable, un recurso valioso y escaso del planeta. Se indica como se consume el agua en un hogar. Deberás ir pasando el cursor por encima de las imágenes hasta encontrar el botón de usar</source>
        <translation>This program aims to raise awareness of drinking water, a valuable and scarce resource on our planet. It shows how water is used at home. Move the pointer over the pictures until you find the button to use the water</translation>
    </message>
    <message>
        <source>Autores: el equipo de Gotario. Cátedra: Informática Educativa, año 2026. Software utilizado: C++ y Qt 6.</source>
        <translation>Authors: the Gotario team. Course: Educational Computing, 2026. Software used: C++ and Qt 6.</translation>
    </message>
    <message>
        <source>Gotario</source>
        <translation>Gotario</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Créditos</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Concientización sobre el consumo del agua ➜</source>
        <translation>Awareness of the water we use ➜</translation>
    </message>
    <message>
        <source>   Usar %1 L</source>
        <translation>   Use %1 L</translation>
    </message>
    <message numerus="yes">
        <source>%1: usar %n litros, tecla %2</source>
        <comment>a use&apos;s button: its name, liters and key</comment>
        <translation>
            <numerusform>%1: use %n liter, key %2</numerusform>
            <numerusform>%1: use %n liters, key %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: usar %n litros</source>
        <comment>a use&apos;s button beyond the keys: its name and liters</comment>
        <translation>
            <numerusform>%1: use %n liter</numerusform>
            <numerusform>%1: use %n liters</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an entry of the list of keys: the key, then the use</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the title read as a heading</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Dibujo de una casa con cocina, lavadero y baño, un árbol y un auto</source>
        <translation>Drawing of a house with a kitchen, a laundry and a bathroom, a tree and a car</translation>
    </message>
    <message>
        <source>Dibujo del tanque de agua de la casa</source>
        <translation>Drawing of the house&apos;s water tank</translation>
    </message>
    <message>
        <source>Información, tecla I</source>
        <translation>Information, key I</translation>
    </message>
    <message>
        <source>Sin mouse: las teclas del 1 al %1 usan el agua, en el orden de la tabla: %2. La tecla I muestra la información.</source>
        <translation>Without a mouse: the keys 1 to %1 use the water, in the order of the table: %2. The I key shows the information.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the entries of the list of keys</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n litros</source>
        <comment>a row of the table: the use and its total</comment>
        <translation>
            <numerusform>%1: %n liter</numerusform>
            <numerusform>%1: %n liters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tanque: quedan %n litros</source>
        <comment>the tank&apos;s liters left</comment>
        <translation>
            <numerusform>Tank: %n liter left</numerusform>
            <numerusform>Tank: %n liters left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Quedan %n litros.</source>
        <comment>told after a use: its row, then the tank&apos;s liters left</comment>
        <translation>
            <numerusform>%1. %n liter left.</numerusform>
            <numerusform>%1. %n liters left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tanque lleno: quedan %n litros. Todos los totales en 0 litros.</source>
        <comment>told after a restart</comment>
        <translation>
            <numerusform>Tank full: %n liter left. Every total at 0 liters.</numerusform>
            <numerusform>Tank full: %n liters left. Every total at 0 liters.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextosDelPrograma</name>
    <message>
        <source>El programa encontró un error: %1

Pulse Aceptar para seguir usándolo o Anular para terminarlo.</source>
        <translation>The program met an error: %1

Press OK to go on using it or Abort to end it.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anular</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>un error sin descripción</source>
        <translation>an error with no description</translation>
    </message>
    <message>
        <source>%1: no se puede abrir la ventana: no hay una pantalla gráfica disponible; inicie el programa desde un escritorio (con DISPLAY o WAYLAND_DISPLAY).
%1: cannot open the window: no graphical display is available; start the program from a desktop session (with DISPLAY or WAYLAND_DISPLAY).
</source>
        <translation>%1: cannot open the window: no graphical display is available; start the program from a desktop session (with DISPLAY or WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>%1: se ignora QT_SCALE_FACTOR=&quot;%2&quot;, que no es un número positivo, y se usa la escala de la pantalla (ignoring QT_SCALE_FACTOR, not a positive number: the screen&apos;s own scale is used).
</source>
        <translation>%1: ignoring QT_SCALE_FACTOR=&quot;%2&quot;, not a positive number: the screen&apos;s own scale is used.
</translation>
    </message>
    <message>
        <source>%1: se ignora QT_SCALE_FACTOR=%2, mayor que %3: ninguna pantalla contiene la ventana, así que se usa la escala de la pantalla y la ventana se ajusta a ella (ignoring QT_SCALE_FACTOR=%2, above %3: the screen&apos;s own scale is used and the window fitted to the screen).
</source>
        <translation>%1: ignoring QT_SCALE_FACTOR=%2, above %3: no screen holds the window, so the screen&apos;s own scale is used and the window fitted to the screen.
</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR=%2 es menor que %3: la ventana se dibuja a %3 de su tamaño (QT_SCALE_FACTOR=%2 is below %3: the window is drawn at %3 of its size).
</source>
        <translation>%1: QT_SCALE_FACTOR=%2 is below %3: the window is drawn at %3 of its size.
</translation>
    </message>
    <message>
        <source>%1: no se puede mostrar la ventana: la pantalla tiene %2 bits de color por píxel y se necesitan al menos %3 (16 o 24); elija más colores en la configuración de la pantalla.
%1: cannot show the window: the display has %2 bits of colour per pixel and at least %3 (16 or 24) are needed; choose more colours in the display&apos;s settings.
</source>
        <translation>%1: cannot show the window: the display has %2 bits of colour per pixel and at least %3 (16 or 24) are needed; choose more colours in the display&apos;s settings.
</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS tiene &quot;%2&quot;, que no es un número positivo: la escala de esa pantalla se toma como 1 (QT_SCREEN_SCALE_FACTORS holds &quot;%2&quot;, not a positive number: that screen&apos;s scale is taken as 1).
</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS holds &quot;%2&quot;, not a positive number: that screen&apos;s scale is taken as 1.
</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS tiene %2, mayor que %3, que ninguna pantalla contiene: la escala de esa pantalla se toma como 1 (QT_SCREEN_SCALE_FACTORS holds %2, above %3, which no screen holds: that screen&apos;s scale is taken as 1).
</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS holds %2, above %3, which no screen holds: that screen&apos;s scale is taken as 1.
</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS tiene %2, menor que %3: la ventana se dibuja a %3 de su tamaño (QT_SCREEN_SCALE_FACTORS holds %2, below %3: the window is drawn at %3 of its size).
</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS holds %2, below %3: the window is drawn at %3 of its size.
</translation>
    </message>
    <message>
        <source>%1: se ignora QT_FONT_DPI=%2, mayor que %3 DPI, más de lo que tiene cualquier pantalla, y se usan los DPI de la pantalla (ignoring QT_FONT_DPI=%2, above %3 DPI: the screen&apos;s own DPI is used).
</source>
        <translation>%1: ignoring QT_FONT_DPI=%2, above %3 DPI: the screen&apos;s own DPI is used.
</translation>
    </message>
    <message>
        <source>%1: la pantalla está configurada a %2 DPI (Xft.dpi), más de %3, más de lo que tiene cualquier pantalla: la ventana se dibuja como a %3 DPI (the display is set to %2 DPI, above %3: the window is drawn as at %3 DPI).
</source>
        <translation>%1: the display is set to %2 DPI (Xft.dpi), above %3, more than any screen has: the window is drawn as at %3 DPI.
</translation>
    </message>
    <message>
        <source>%1: el tamaño de la pantalla da %2 DPI, más de %3, más de lo que tiene cualquier pantalla: no se sigue QT_USE_PHYSICAL_DPI y se usan los DPI configurados (the screen&apos;s size gives %2 DPI, above %3: QT_USE_PHYSICAL_DPI is not followed).
</source>
        <translation>%1: the screen&apos;s size gives %2 DPI, above %3: QT_USE_PHYSICAL_DPI is not followed.
</translation>
    </message>
    <message>
        <source>%1: se ignora QT_FONT_DPI=&quot;%2&quot;, que no es un número entero positivo, y se usan los DPI de la pantalla (ignoring QT_FONT_DPI=&quot;%2&quot;, not a positive whole number: the screen&apos;s own DPI is used).
</source>
        <translation>%1: ignoring QT_FONT_DPI=&quot;%2&quot;, not a positive whole number: the screen&apos;s own DPI is used.
</translation>
    </message>
    <message>
        <source>%1: no puede iniciarse: su memoria está limitada a %2 MB (ulimit -v) y necesita al menos %3 MB; aumente el límite (cannot start: its memory is limited to %2 MB and it needs at least %3 MB).
</source>
        <translation>%1: cannot start: its memory is limited to %2 MB and it needs at least %3 MB.
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna fuente instalada en el sistema (fontconfig no encuentra ninguna): el texto se dibuja con la fuente que lleva el programa (no font is installed: the text is drawn with the face the program carries).
</source>
        <translation>%1: no font is installed: the text is drawn with the face the program carries.
</translation>
    </message>
    <message>
        <source>%1: el programa se quedó sin memoria y termina (the program ran out of memory and ends).
</source>
        <translation>%1: the program ran out of memory and ends.
</translation>
    </message>
</context>
</TS>
