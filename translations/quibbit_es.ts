<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>down</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>hacia la izquierda</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>right</source>
        <translation>hacia la derecha</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>a ninguna parte</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>la columna %1, fila %2</translation>
    </message>
    <message>
        <source>hit the top wall at column %1</source>
        <translation>chocó con la pared de arriba en la columna %1</translation>
    </message>
    <message>
        <source>hit the bottom wall at column %1</source>
        <translation>chocó con la pared de abajo en la columna %1</translation>
    </message>
    <message>
        <source>hit the left wall at row %1</source>
        <translation>chocó con la pared izquierda en la fila %1</translation>
    </message>
    <message>
        <source>hit the right wall at row %1</source>
        <translation>chocó con la pared derecha en la fila %1</translation>
    </message>
    <message>
        <source>bit itself at %1</source>
        <translation>se mordió en %1</translation>
    </message>
    <message>
        <source>heading %1, head at %2</source>
        <translation>avanza %1, cabeza en %2</translation>
    </message>
    <message>
        <source>no apple left on this board</source>
        <translation>no quedan manzanas en este tablero</translation>
    </message>
    <message>
        <source>apple at %1</source>
        <translation>manzana en %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No game yet. New Game in the File menu (Ctrl+N) starts one.</source>
        <translation>Aún no hay partida. «Nueva partida», en el menú «Archivo» (Ctrl+N), empieza una.</translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cell long %2</source>
        <translation>
            <numerusform>Serpiente de %1 casilla, %2</numerusform>
            <numerusform>Serpiente de %1 casillas, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cells long %2</source>
        <translation>
            <numerusform>Serpiente de %1 casilla, %2</numerusform>
            <numerusform>Serpiente de %1 casillas, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. %1. New Game (Ctrl+N) starts another.</source>
        <translation>Fin del juego. %1. «Nueva partida» (Ctrl+N) empieza otra.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>En pausa. %1</translation>
    </message>
</context>
<context>
    <name>CounterNews</name>
    <message>
        <source>Apples %1, score %2.</source>
        <translation>Manzanas %1, puntos %2.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pausa.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Seguimos.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n points an apple.</source>
        <translation>
            <numerusform>Nivel %1: %n punto por manzana.</numerusform>
            <numerusform>Nivel %1: %n puntos por manzana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n point an apple.</source>
        <translation>
            <numerusform>Nueva partida: %1 vidas, %n punto por manzana.</numerusform>
            <numerusform>Nueva partida: %1 vidas, %n puntos por manzana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n points an apple.</source>
        <translation>
            <numerusform>Nueva partida: %1 vidas, %n punto por manzana.</numerusform>
            <numerusform>Nueva partida: %1 vidas, %n puntos por manzana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n point an apple.</source>
        <translation>
            <numerusform>Nivel %1: %n punto por manzana.</numerusform>
            <numerusform>Nivel %1: %n puntos por manzana.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Nivel %1.</translation>
    </message>
    <message>
        <source>Apples %1, lives %2, score %3, level %4, speed: %5.</source>
        <translation>Manzanas %1, vidas %2, puntos %3, nivel %4, velocidad: %5.</translation>
    </message>
    <message>
        <source>No apple on the board.</source>
        <translation>No hay ninguna manzana en el tablero.</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 delante</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <translation>%1 detrás</translation>
    </message>
    <message>
        <source>%1 to your left</source>
        <translation>%1 a la izquierda según avanza la serpiente</translation>
    </message>
    <message>
        <source>%1 to your right</source>
        <translation>%1 a la derecha según avanza la serpiente</translation>
    </message>
    <message>
        <source>Apple %1.</source>
        <translation>Manzana %1.</translation>
    </message>
    <message>
        <source>Apple %1, %2.</source>
        <translation>Manzana %1, %2.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <source>Chomp!</source>
        <translation>¡Ñam!</translation>
    </message>
    <message>
        <source>Oww. Biting yourself can really, really hurt.</source>
        <translation>Ay. Morderse a uno mismo puede doler mucho, pero mucho.</translation>
    </message>
    <message>
        <source>Splat!</source>
        <translation>¡Plaf!</translation>
    </message>
    <message>
        <source>Oww. Those walls are hard. Maybe you shouldn&apos;t run into them anymore.</source>
        <translation>Ay. Esas paredes son duras. Quizá deberías dejar de chocar contra ellas.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
    <message numerus="yes">
        <source>Chomp! That stings. At least you got %1 points.</source>
        <translation>
            <numerusform>¡Ñam! Eso escuece. Al menos has conseguido %1 punto.</numerusform>
            <numerusform>¡Ñam! Eso escuece. Al menos has conseguido %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splat! That hurt. Oh well. At least you got %1 points.</source>
        <translation>
            <numerusform>¡Plaf! Eso ha dolido. En fin. Al menos has conseguido %1 punto.</numerusform>
            <numerusform>¡Plaf! Eso ha dolido. En fin. Al menos has conseguido %1 puntos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>You are a snake (green line) trying to eat the apples (red dots).</source>
        <translation>Eres una serpiente (línea verde) que intenta comerse las manzanas (puntos rojos).</translation>
    </message>
    <message>
        <source>Use the left and right buttons on the game or the arrow buttons on the keyboard to steer. When you move over an apple, you will eat it and grow a bit longer.</source>
        <translation>Gira con los botones izquierdo y derecho del juego o con las flechas del teclado. Si pasas por una manzana, te la comes y creces un poco.</translation>
    </message>
    <message>
        <source>Running into yourself or a wall will kill you. Every time you reach 25 apples, the game will restart, but you will move a bit faster and you will grow a bit more with each apple.</source>
        <translation>Chocar contra tu cuerpo o una pared te mata. Cada 25 manzanas el juego vuelve a empezar, pero irás un poco más rápido y crecerás más con cada manzana.</translation>
    </message>
    <message>
        <source>You have three lives.</source>
        <translation>Tienes tres vidas.</translation>
    </message>
    <message>
        <source>You will get more points for each apple if you play at a higher speed.</source>
        <translation>Cuanto más rápido juegues, más puntos te dará cada manzana.</translation>
    </message>
    <message>
        <source>Amusing Code Toy</source>
        <translation>Divertido juguete de código</translation>
    </message>
    <message>
        <source>Written by the Quibbit developers. Quibbit is free: you may copy it and give it away to anyone, as long as you charge nothing for it.</source>
        <translation>Escrito por los desarrolladores de Quibbit. Quibbit es gratuito: puedes copiarlo y regalarlo a quien quieras, siempre que no cobres nada por él.</translation>
    </message>
    <message>
        <source>Press P to pause and again to go on. F2 says the apples, lives, score, level and speed; F3 says how far the apple is ahead of the snake and to its left or right; both work while paused. While paused, have your screen reader read the board to hear where the snake and the apple are. With Sound cues checked in the File menu, a short tone on each move comes from the apple&apos;s side as the snake sees it: the left ear for the snake&apos;s left, both ears when the apple is straight ahead; it is higher the nearer the apple is, and rough when the apple is behind you, so turn twice. A low buzz warns of a wall or of your own body ahead, louder the nearer it is; a knock in one ear means that side is blocked too. A click sounds on each turn.</source>
        <translation>Pulsa P para hacer una pausa y otra vez para seguir. F2 dice las manzanas, las vidas, los puntos, el nivel y la velocidad; F3 dice a qué distancia está la manzana delante de la serpiente y a la izquierda o a la derecha según avanza la serpiente; las dos funcionan también en pausa. Durante la pausa, haz que tu lector de pantalla lea el tablero para saber dónde están la serpiente y la manzana. Con la opción «Avisos de sonido» marcada en el menú «Archivo», un tono breve en cada movimiento llega del lado de la manzana tal como la ve la serpiente: el oído izquierdo cuando la manzana queda a la izquierda según avanza la serpiente, los dos oídos cuando la manzana está justo delante; suena más agudo cuanto más cerca está la manzana, y áspero cuando la manzana está detrás de ti, así que gira dos veces. Un zumbido grave avisa de una pared o de tu propio cuerpo delante, más fuerte cuanto más cerca; un golpe en un oído indica que ese lado también está bloqueado. Cada giro suena con un clic.</translation>
    </message>
</context>
<context>
    <name>quibbit::HelpWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>quibbit::frmBestScores</name>
    <message>
        <source>Best Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Manzanas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>quibbit::frmInstructions</name>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
</context>
<context>
    <name>quibbit::frmSnake</name>
    <message>
        <source>Quibbit</source>
        <translation>Quibbit</translation>
    </message>
    <message>
        <source>Apples:</source>
        <translation>Manzanas:</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Manzanas</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vidas:</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Sound &amp;cues</source>
        <translation>Avisos de s&amp;onido</translation>
    </message>
    <message>
        <source>&amp;Best Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
</context>
</TS>
