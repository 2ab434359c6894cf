<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="es">
<context>
    <name>Actividades</name>
    <message>
        <source>Inodoro</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Ducha</source>
        <translation>Chuveiro</translation>
    </message>
    <message>
        <source>Patio</source>
        <translation>Quintal</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Lavarropa</source>
        <translation>Lavadora</translation>
    </message>
    <message>
        <source>Lavamanos</source>
        <translation>Lavatório</translation>
    </message>
    <message>
        <source>Cocina</source>
        <translation>Cozinha</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>No hay agua suficiente</source>
        <translation>Não há água suficiente</translation>
    </message>
    <message>
        <source>Se intenta concientizar acerca del agua potable, un recurso valioso y escaso del planeta. Se indica como se consume el agua en un hogar. Deberás ir pasando el cursor por encima de las imágenes hasta encontrar el botón de usar</source>
        <translation>Busca-se conscientizar sobre a água potável, um recurso valioso e escasso do planeta. Mostra-se como a água é consumida em uma casa. Você deverá passar o cursor por cima das imagens até encontrar o botão de usar</translation>
    </message>
    <message>
        <source>Autores: el equipo de Gotario. Cátedra: Informática Educativa, año 2026. Software utilizado: C++ y Qt 6.</source>
        <translation>Autores: a equipe do Gotario. Disciplina: Informática Educativa, ano 2026. Software utilizado: C++ e Qt 6.</translation>
    </message>
    <message>
        <source>Gotario</source>
        <translation>Gotario</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Créditos</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Concientización sobre el consumo del agua ➜</source>
        <translation>Conscientização sobre o uso da água ➜</translation>
    </message>
    <message>
        <source>   Usar %1 L</source>
        <translation>   Usar %1 L</translation>
    </message>
    <message numerus="yes">
        <source>%1: usar %n litros, tecla %2</source>
        <comment>a use&apos;s button: its name, liters and key</comment>
        <translation>
            <numerusform>%1: usar %n litro, tecla %2</numerusform>
            <numerusform>%1: usar %n litros, tecla %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: usar %n litros</source>
        <comment>a use&apos;s button beyond the keys: its name and liters</comment>
        <translation>
            <numerusform>%1: usar %n litro</numerusform>
            <numerusform>%1: usar %n litros</numerusform>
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
        <translation>Desenho de uma casa com cozinha, lavanderia e banheiro, uma árvore e um carro</translation>
    </message>
    <message>
        <source>Dibujo del tanque de agua de la casa</source>
        <translation>Desenho da caixa d&apos;água da casa</translation>
    </message>
    <message>
        <source>Información, tecla I</source>
        <translation>Informações, tecla I</translation>
    </message>
    <message>
        <source>Sin mouse: las teclas del 1 al %1 usan el agua, en el orden de la tabla: %2. La tecla I muestra la información.</source>
        <translation>Sem mouse: as teclas de 1 a %1 usam a água, na ordem da tabela: %2. A tecla I mostra as informações.</translation>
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
            <numerusform>%1: %n litro</numerusform>
            <numerusform>%1: %n litros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tanque: quedan %n litros</source>
        <comment>the tank&apos;s liters left</comment>
        <translation>
            <numerusform>Caixa d&apos;água: resta %n litro</numerusform>
            <numerusform>Caixa d&apos;água: restam %n litros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Quedan %n litros.</source>
        <comment>told after a use: its row, then the tank&apos;s liters left</comment>
        <translation>
            <numerusform>%1. Resta %n litro.</numerusform>
            <numerusform>%1. Restam %n litros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tanque lleno: quedan %n litros. Todos los totales en 0 litros.</source>
        <comment>told after a restart</comment>
        <translation>
            <numerusform>Caixa d&apos;água cheia: resta %n litro. Todos os totais em 0 litros.</numerusform>
            <numerusform>Caixa d&apos;água cheia: restam %n litros. Todos os totais em 0 litros.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextosDelPrograma</name>
    <message>
        <source>El programa encontró un error: %1

Pulse Aceptar para seguir usándolo o Anular para terminarlo.</source>
        <translation>O programa encontrou um erro: %1

Pressione OK para continuar usando-o ou Anular para encerrá-lo.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anular</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>un error sin descripción</source>
        <translation>um erro sem descrição</translation>
    </message>
    <message>
        <source>%1: no se puede abrir la ventana: no hay una pantalla gráfica disponible; inicie el programa desde un escritorio (con DISPLAY o WAYLAND_DISPLAY).
%1: cannot open the window: no graphical display is available; start the program from a desktop session (with DISPLAY or WAYLAND_DISPLAY).
</source>
        <translation>%1: não é possível abrir a janela: não há uma tela gráfica disponível; inicie o programa a partir de uma sessão de desktop (com DISPLAY ou WAYLAND_DISPLAY).
%1: cannot open the window: no graphical display is available; start the program from a desktop session (with DISPLAY or WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>%1: se ignora QT_SCALE_FACTOR=&quot;%2&quot;, que no es un número positivo, y se usa la escala de la pantalla (ignoring QT_SCALE_FACTOR, not a positive number: the screen&apos;s own scale is used).
</source>
        <translation>%1: QT_SCALE_FACTOR=&quot;%2&quot; é ignorado, pois não é um número positivo, e usa-se a escala da tela (ignoring QT_SCALE_FACTOR, not a positive number: the screen&apos;s own scale is used).
</translation>
    </message>
    <message>
        <source>%1: se ignora QT_SCALE_FACTOR=%2, mayor que %3: ninguna pantalla contiene la ventana, así que se usa la escala de la pantalla y la ventana se ajusta a ella (ignoring QT_SCALE_FACTOR=%2, above %3: the screen&apos;s own scale is used and the window fitted to the screen).
</source>
        <translation>%1: QT_SCALE_FACTOR=%2 é ignorado, pois é maior que %3: nenhuma tela comporta a janela, então usa-se a escala da tela e a janela se ajusta a ela (ignoring QT_SCALE_FACTOR=%2, above %3: the screen&apos;s own scale is used and the window fitted to the screen).
</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR=%2 es menor que %3: la ventana se dibuja a %3 de su tamaño (QT_SCALE_FACTOR=%2 is below %3: the window is drawn at %3 of its size).
</source>
        <translation>%1: QT_SCALE_FACTOR=%2 é menor que %3: a janela é desenhada a %3 do seu tamanho (QT_SCALE_FACTOR=%2 is below %3: the window is drawn at %3 of its size).
</translation>
    </message>
    <message>
        <source>%1: no se puede mostrar la ventana: la pantalla tiene %2 bits de color por píxel y se necesitan al menos %3 (16 o 24); elija más colores en la configuración de la pantalla.
%1: cannot show the window: the display has %2 bits of colour per pixel and at least %3 (16 or 24) are needed; choose more colours in the display&apos;s settings.
</source>
        <translation>%1: não é possível mostrar a janela: a tela tem %2 bits de cor por pixel e são necessários pelo menos %3 (16 ou 24); escolha mais cores nas configurações da tela.
%1: cannot show the window: the display has %2 bits of colour per pixel and at least %3 (16 or 24) are needed; choose more colours in the display&apos;s settings.
</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS tiene &quot;%2&quot;, que no es un número positivo: la escala de esa pantalla se toma como 1 (QT_SCREEN_SCALE_FACTORS holds &quot;%2&quot;, not a positive number: that screen&apos;s scale is taken as 1).
</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS tem &quot;%2&quot;, que não é um número positivo: a escala dessa tela é tomada como 1 (QT_SCREEN_SCALE_FACTORS holds &quot;%2&quot;, not a positive number: that screen&apos;s scale is taken as 1).
</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS tiene %2, mayor que %3, que ninguna pantalla contiene: la escala de esa pantalla se toma como 1 (QT_SCREEN_SCALE_FACTORS holds %2, above %3, which no screen holds: that screen&apos;s scale is taken as 1).
</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS tem %2, maior que %3, que nenhuma tela comporta: a escala dessa tela é tomada como 1 (QT_SCREEN_SCALE_FACTORS holds %2, above %3, which no screen holds: that screen&apos;s scale is taken as 1).
</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS tiene %2, menor que %3: la ventana se dibuja a %3 de su tamaño (QT_SCREEN_SCALE_FACTORS holds %2, below %3: the window is drawn at %3 of its size).
</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS tem %2, menor que %3: a janela é desenhada a %3 do seu tamanho (QT_SCREEN_SCALE_FACTORS holds %2, below %3: the window is drawn at %3 of its size).
</translation>
    </message>
    <message>
        <source>%1: se ignora QT_FONT_DPI=%2, mayor que %3 DPI, más de lo que tiene cualquier pantalla, y se usan los DPI de la pantalla (ignoring QT_FONT_DPI=%2, above %3 DPI: the screen&apos;s own DPI is used).
</source>
        <translation>%1: QT_FONT_DPI=%2 é ignorado, pois é maior que %3 DPI, mais do que qualquer tela tem, e são usados os DPI da tela (ignoring QT_FONT_DPI=%2, above %3 DPI: the screen&apos;s own DPI is used).
</translation>
    </message>
    <message>
        <source>%1: la pantalla está configurada a %2 DPI (Xft.dpi), más de %3, más de lo que tiene cualquier pantalla: la ventana se dibuja como a %3 DPI (the display is set to %2 DPI, above %3: the window is drawn as at %3 DPI).
</source>
        <translation>%1: a tela está configurada a %2 DPI (Xft.dpi), mais de %3, mais do que qualquer tela tem: a janela é desenhada como a %3 DPI (the display is set to %2 DPI, above %3: the window is drawn as at %3 DPI).
</translation>
    </message>
    <message>
        <source>%1: el tamaño de la pantalla da %2 DPI, más de %3, más de lo que tiene cualquier pantalla: no se sigue QT_USE_PHYSICAL_DPI y se usan los DPI configurados (the screen&apos;s size gives %2 DPI, above %3: QT_USE_PHYSICAL_DPI is not followed).
</source>
        <translation>%1: o tamanho da tela dá %2 DPI, mais de %3, mais do que qualquer tela tem: QT_USE_PHYSICAL_DPI não é seguido e são usados os DPI configurados (the screen&apos;s size gives %2 DPI, above %3: QT_USE_PHYSICAL_DPI is not followed).
</translation>
    </message>
    <message>
        <source>%1: se ignora QT_FONT_DPI=&quot;%2&quot;, que no es un número entero positivo, y se usan los DPI de la pantalla (ignoring QT_FONT_DPI=&quot;%2&quot;, not a positive whole number: the screen&apos;s own DPI is used).
</source>
        <translation>%1: QT_FONT_DPI=&quot;%2&quot; é ignorado, pois não é um número inteiro positivo, e são usados os DPI da tela (ignoring QT_FONT_DPI=&quot;%2&quot;, not a positive whole number: the screen&apos;s own DPI is used).
</translation>
    </message>
    <message>
        <source>%1: no puede iniciarse: su memoria está limitada a %2 MB (ulimit -v) y necesita al menos %3 MB; aumente el límite (cannot start: its memory is limited to %2 MB and it needs at least %3 MB).
</source>
        <translation>%1: não pode iniciar: sua memória está limitada a %2 MB (ulimit -v) e precisa de pelo menos %3 MB; aumente o limite (cannot start: its memory is limited to %2 MB and it needs at least %3 MB).
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna fuente instalada en el sistema (fontconfig no encuentra ninguna): el texto se dibuja con la fuente que lleva el programa (no font is installed: the text is drawn with the face the program carries).
</source>
        <translation>%1: não há nenhuma fonte instalada no sistema (o fontconfig não encontra nenhuma): o texto é desenhado com a fonte que o programa traz (no font is installed: the text is drawn with the face the program carries).
</translation>
    </message>
    <message>
        <source>%1: el programa se quedó sin memoria y termina (the program ran out of memory and ends).
</source>
        <translation>%1: o programa ficou sem memória e termina (the program ran out of memory and ends).
</translation>
    </message>
</context>
</TS>
