<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>nirgendwohin</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>Spalte %1 Zeile %2</translation>
    </message>
    <message>
        <source>hit the top wall at column %1</source>
        <translation>gegen die obere Wand gestoßen, Spalte %1</translation>
    </message>
    <message>
        <source>hit the bottom wall at column %1</source>
        <translation>gegen die untere Wand gestoßen, Spalte %1</translation>
    </message>
    <message>
        <source>hit the left wall at row %1</source>
        <translation>gegen die linke Wand gestoßen, Zeile %1</translation>
    </message>
    <message>
        <source>hit the right wall at row %1</source>
        <translation>gegen die rechte Wand gestoßen, Zeile %1</translation>
    </message>
    <message>
        <source>bit itself at %1</source>
        <translation>hat sich selbst gebissen, %1</translation>
    </message>
    <message>
        <source>heading %1, head at %2</source>
        <translation>unterwegs %1, Kopf bei %2</translation>
    </message>
    <message>
        <source>no apple left on this board</source>
        <translation>kein Apfel mehr auf diesem Spielfeld</translation>
    </message>
    <message>
        <source>apple at %1</source>
        <translation>Apfel bei %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No game yet. New Game in the File menu (Ctrl+N) starts one.</source>
        <translation>Noch kein Spiel. „Neues Spiel“ im Menü „Datei“ (Strg+N) startet eines.</translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cell long %2</source>
        <translation>
            <numerusform>Schlange %1 Feld lang, %2</numerusform>
            <numerusform>Schlange %1 Felder lang, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cells long %2</source>
        <translation>
            <numerusform>Schlange %1 Feld lang, %2</numerusform>
            <numerusform>Schlange %1 Felder lang, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. %1. New Game (Ctrl+N) starts another.</source>
        <translation>Spiel vorbei. %1. „Neues Spiel“ (Strg+N) startet ein weiteres.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>Pausiert. %1</translation>
    </message>
</context>
<context>
    <name>CounterNews</name>
    <message>
        <source>Apples %1, score %2.</source>
        <translation>Äpfel %1, Punkte %2.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Pausiert.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Weiter geht’s.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n points an apple.</source>
        <translation>
            <numerusform>Level %1: %n Punkt je Apfel.</numerusform>
            <numerusform>Level %1: %n Punkte je Apfel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n point an apple.</source>
        <translation>
            <numerusform>Neues Spiel: %1 Leben, %n Punkt je Apfel.</numerusform>
            <numerusform>Neues Spiel: %1 Leben, %n Punkte je Apfel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n points an apple.</source>
        <translation>
            <numerusform>Neues Spiel: %1 Leben, %n Punkt je Apfel.</numerusform>
            <numerusform>Neues Spiel: %1 Leben, %n Punkte je Apfel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n point an apple.</source>
        <translation>
            <numerusform>Level %1: %n Punkt je Apfel.</numerusform>
            <numerusform>Level %1: %n Punkte je Apfel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Level %1.</translation>
    </message>
    <message>
        <source>Apples %1, lives %2, score %3, level %4, speed: %5.</source>
        <translation>Äpfel %1, Leben %2, Punkte %3, Level %4, Geschwindigkeit: %5.</translation>
    </message>
    <message>
        <source>No apple on the board.</source>
        <translation>Kein Apfel auf dem Spielfeld.</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 vorn</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <translation>%1 hinten</translation>
    </message>
    <message>
        <source>%1 to your left</source>
        <translation>%1 zur eigenen Linken der Schlange</translation>
    </message>
    <message>
        <source>%1 to your right</source>
        <translation>%1 zur eigenen Rechten der Schlange</translation>
    </message>
    <message>
        <source>Apple %1.</source>
        <translation>Apfel %1.</translation>
    </message>
    <message>
        <source>Apple %1, %2.</source>
        <translation>Apfel %1, %2.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <source>Chomp!</source>
        <translation>Happs!</translation>
    </message>
    <message>
        <source>Oww. Biting yourself can really, really hurt.</source>
        <translation>Autsch. Sich selbst zu beißen kann echt, echt wehtun.</translation>
    </message>
    <message>
        <source>Splat!</source>
        <translation>Klatsch!</translation>
    </message>
    <message>
        <source>Oww. Those walls are hard. Maybe you shouldn&apos;t run into them anymore.</source>
        <translation>Autsch. Die Wände sind hart. Vielleicht solltest du nicht mehr dagegen rennen.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message numerus="yes">
        <source>Chomp! That stings. At least you got %1 points.</source>
        <translation>
            <numerusform>Happs! Das brennt. Immerhin hast du %1 Punkt geholt.</numerusform>
            <numerusform>Happs! Das brennt. Immerhin hast du %1 Punkte geholt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splat! That hurt. Oh well. At least you got %1 points.</source>
        <translation>
            <numerusform>Klatsch! Das tat weh. Na ja. Immerhin hast du %1 Punkt geholt.</numerusform>
            <numerusform>Klatsch! Das tat weh. Na ja. Immerhin hast du %1 Punkte geholt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>You are a snake (green line) trying to eat the apples (red dots).</source>
        <translation>Du bist eine Schlange (grüne Linie) und willst die Äpfel (rote Punkte) fressen.</translation>
    </message>
    <message>
        <source>Use the left and right buttons on the game or the arrow buttons on the keyboard to steer. When you move over an apple, you will eat it and grow a bit longer.</source>
        <translation>Lenke mit den Knöpfen links und rechts im Spiel oder mit den Pfeiltasten. Kriechst du über einen Apfel, frisst du ihn und wirst ein Stück länger.</translation>
    </message>
    <message>
        <source>Running into yourself or a wall will kill you. Every time you reach 25 apples, the game will restart, but you will move a bit faster and you will grow a bit more with each apple.</source>
        <translation>Wer sich selbst oder eine Wand rammt, stirbt. Alle 25 Äpfel beginnt das Spiel von vorn, aber du wirst etwas schneller und wächst mit jedem Apfel etwas mehr.</translation>
    </message>
    <message>
        <source>You have three lives.</source>
        <translation>Du hast drei Leben.</translation>
    </message>
    <message>
        <source>You will get more points for each apple if you play at a higher speed.</source>
        <translation>Je schneller du spielst, desto mehr Punkte bringt jeder Apfel.</translation>
    </message>
    <message>
        <source>Amusing Code Toy</source>
        <translation>Unterhaltsames Code-Spielzeug</translation>
    </message>
    <message>
        <source>Written by the Quibbit developers. Quibbit is free: you may copy it and give it away to anyone, as long as you charge nothing for it.</source>
        <translation>Geschrieben von den Quibbit-Entwicklern. Quibbit ist kostenlos: Du darfst es kopieren und an alle weitergeben, solange du nichts dafür verlangst.</translation>
    </message>
    <message>
        <source>Press P to pause and again to go on. F2 says the apples, lives, score, level and speed; F3 says how far the apple is ahead of the snake and to its left or right; both work while paused. While paused, have your screen reader read the board to hear where the snake and the apple are. With Sound cues checked in the File menu, a short tone on each move comes from the apple&apos;s side as the snake sees it: the left ear for the snake&apos;s left, both ears when the apple is straight ahead; it is higher the nearer the apple is, and rough when the apple is behind you, so turn twice. A low buzz warns of a wall or of your own body ahead, louder the nearer it is; a knock in one ear means that side is blocked too. A click sounds on each turn.</source>
        <translation>Drücke P, um anzuhalten, und noch einmal, um weiterzuspielen. F2 sagt Äpfel, Leben, Punkte, Level und Geschwindigkeit an; F3 sagt, wie weit der Apfel vor der Schlange liegt und wie weit zur eigenen Linken oder Rechten der Schlange; beide gehen auch während der Pause. Lass dir beim Anhalten von deinem Bildschirmleser das Spielfeld vorlesen, um zu hören, wo die Schlange und der Apfel sind. Sind „Tonhinweise“ im Menü „Datei“ eingeschaltet, kommt bei jedem Schritt ein kurzer Ton von der Seite des Apfels, so wie die Schlange ihn sieht: aus dem linken Ohr, wenn der Apfel zur eigenen Linken der Schlange liegt, aus beiden Ohren, wenn er geradeaus liegt; der Ton klingt umso höher, je näher der Apfel ist, und rau, wenn der Apfel hinter dir liegt, bieg dann zweimal ab. Ein tiefes Summen warnt vor einer Wand oder deinem eigenen Körper voraus, umso lauter, je näher sie sind; ein Klopfen in einem Ohr heißt, dass auch diese Seite versperrt ist. Bei jeder Drehung ertönt ein Klick.</translation>
    </message>
</context>
<context>
    <name>quibbit::HelpWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quibbit::frmBestScores</name>
    <message>
        <source>Best Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Äpfel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>quibbit::frmInstructions</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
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
        <translation>Äpfel:</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Äpfel</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Leben:</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Leben</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quibbit</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Sound &amp;cues</source>
        <translation>Ton&amp;hinweise</translation>
    </message>
    <message>
        <source>&amp;Best Scores</source>
        <translation>Be&amp;stenliste</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>
