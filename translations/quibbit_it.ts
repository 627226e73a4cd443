<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>down</source>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>left</source>
        <translation>verso sinistra</translation>
    </message>
    <message>
        <source>up</source>
        <translation>verso l&apos;alto</translation>
    </message>
    <message>
        <source>right</source>
        <translation>verso destra</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>da nessuna parte</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>hit the top wall at column %1</source>
        <translation>ha sbattuto contro il muro in alto alla colonna %1</translation>
    </message>
    <message>
        <source>hit the bottom wall at column %1</source>
        <translation>ha sbattuto contro il muro in basso alla colonna %1</translation>
    </message>
    <message>
        <source>hit the left wall at row %1</source>
        <translation>ha sbattuto contro il muro a sinistra alla riga %1</translation>
    </message>
    <message>
        <source>hit the right wall at row %1</source>
        <translation>ha sbattuto contro il muro a destra alla riga %1</translation>
    </message>
    <message>
        <source>bit itself at %1</source>
        <translation>si è morso alla %1</translation>
    </message>
    <message>
        <source>heading %1, head at %2</source>
        <translation>va %1, testa alla %2</translation>
    </message>
    <message>
        <source>no apple left on this board</source>
        <translation>nessuna mela rimasta in questo campo</translation>
    </message>
    <message>
        <source>apple at %1</source>
        <translation>mela alla %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No game yet. New Game in the File menu (Ctrl+N) starts one.</source>
        <translation>Nessuna partita per ora. «Nuova partita» nel menu «File» (Ctrl+N) ne avvia una.</translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cell long %2</source>
        <translation>
            <numerusform>Serpente lungo %1 casella, %2</numerusform>
            <numerusform>Serpente lungo %1 caselle, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cells long %2</source>
        <translation>
            <numerusform>Serpente lungo %1 casella, %2</numerusform>
            <numerusform>Serpente lungo %1 caselle, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. %1. New Game (Ctrl+N) starts another.</source>
        <translation>Partita finita. %1. «Nuova partita» (Ctrl+N) ne avvia un&apos;altra.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>In pausa. %1</translation>
    </message>
</context>
<context>
    <name>CounterNews</name>
    <message>
        <source>Apples %1, score %2.</source>
        <translation>Mele %1, punti %2.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>In pausa.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Si riparte.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n points an apple.</source>
        <translation>
            <numerusform>Livello %1: %n punto per mela.</numerusform>
            <numerusform>Livello %1: %n punti per mela.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n point an apple.</source>
        <translation>
            <numerusform>Nuova partita: %1 vite, %n punto per mela.</numerusform>
            <numerusform>Nuova partita: %1 vite, %n punti per mela.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n points an apple.</source>
        <translation>
            <numerusform>Nuova partita: %1 vite, %n punto per mela.</numerusform>
            <numerusform>Nuova partita: %1 vite, %n punti per mela.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n point an apple.</source>
        <translation>
            <numerusform>Livello %1: %n punto per mela.</numerusform>
            <numerusform>Livello %1: %n punti per mela.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Livello %1.</translation>
    </message>
    <message>
        <source>Apples %1, lives %2, score %3, level %4, speed: %5.</source>
        <translation>Mele %1, vite %2, punti %3, livello %4, velocità: %5.</translation>
    </message>
    <message>
        <source>No apple on the board.</source>
        <translation>Nessuna mela sul campo.</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 davanti</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <translation>%1 dietro</translation>
    </message>
    <message>
        <source>%1 to your left</source>
        <translation>%1 a sinistra rispetto alla direzione del serpente</translation>
    </message>
    <message>
        <source>%1 to your right</source>
        <translation>%1 a destra rispetto alla direzione del serpente</translation>
    </message>
    <message>
        <source>Apple %1.</source>
        <translation>Mela %1.</translation>
    </message>
    <message>
        <source>Apple %1, %2.</source>
        <translation>Mela %1, %2.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <source>Chomp!</source>
        <translation>Gnam!</translation>
    </message>
    <message>
        <source>Oww. Biting yourself can really, really hurt.</source>
        <translation>Ahi. Mordersi da soli può fare davvero, davvero male.</translation>
    </message>
    <message>
        <source>Splat!</source>
        <translation>Sbam!</translation>
    </message>
    <message>
        <source>Oww. Those walls are hard. Maybe you shouldn&apos;t run into them anymore.</source>
        <translation>Ahi. Quei muri sono duri. Forse non dovresti più sbatterci contro.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
    <message numerus="yes">
        <source>Chomp! That stings. At least you got %1 points.</source>
        <translation>
            <numerusform>Gnam! Brucia! Almeno hai fatto %1 punto.</numerusform>
            <numerusform>Gnam! Brucia! Almeno hai fatto %1 punti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splat! That hurt. Oh well. At least you got %1 points.</source>
        <translation>
            <numerusform>Sbam! Che male. Pazienza. Almeno hai fatto %1 punto.</numerusform>
            <numerusform>Sbam! Che male. Pazienza. Almeno hai fatto %1 punti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>You are a snake (green line) trying to eat the apples (red dots).</source>
        <translation>Sei un serpente (linea verde) che cerca di mangiare le mele (punti rossi).</translation>
    </message>
    <message>
        <source>Use the left and right buttons on the game or the arrow buttons on the keyboard to steer. When you move over an apple, you will eat it and grow a bit longer.</source>
        <translation>Gira con i pulsanti sinistro e destro del gioco o con le frecce della tastiera. Se passi su una mela, la mangi e ti allunghi un po&apos;.</translation>
    </message>
    <message>
        <source>Running into yourself or a wall will kill you. Every time you reach 25 apples, the game will restart, but you will move a bit faster and you will grow a bit more with each apple.</source>
        <translation>Se urti te stesso o un muro, muori. Ogni 25 mele il gioco ricomincia, ma ti muovi un po&apos; più veloce e cresci un po&apos; di più con ogni mela.</translation>
    </message>
    <message>
        <source>You have three lives.</source>
        <translation>Hai tre vite.</translation>
    </message>
    <message>
        <source>You will get more points for each apple if you play at a higher speed.</source>
        <translation>Più alta è la velocità, più punti vale ogni mela.</translation>
    </message>
    <message>
        <source>Amusing Code Toy</source>
        <translation>Divertente giocattolo di codice</translation>
    </message>
    <message>
        <source>Written by the Quibbit developers. Quibbit is free: you may copy it and give it away to anyone, as long as you charge nothing for it.</source>
        <translation>Scritto dagli sviluppatori di Quibbit. Quibbit è gratuito: puoi copiarlo e regalarlo a chiunque, purché tu non chieda nulla in cambio.</translation>
    </message>
    <message>
        <source>Press P to pause and again to go on. F2 says the apples, lives, score, level and speed; F3 says how far the apple is ahead of the snake and to its left or right; both work while paused. While paused, have your screen reader read the board to hear where the snake and the apple are. With Sound cues checked in the File menu, a short tone on each move comes from the apple&apos;s side as the snake sees it: the left ear for the snake&apos;s left, both ears when the apple is straight ahead; it is higher the nearer the apple is, and rough when the apple is behind you, so turn twice. A low buzz warns of a wall or of your own body ahead, louder the nearer it is; a knock in one ear means that side is blocked too. A click sounds on each turn.</source>
        <translation>Premi P per mettere in pausa e di nuovo per continuare. F2 dice le mele, le vite, i punti, il livello e la velocità; F3 dice quanto è lontana la mela davanti al serpente e a sinistra o a destra rispetto alla direzione del serpente; entrambi funzionano anche durante la pausa. Durante la pausa, fai leggere il campo al tuo lettore di schermo per sapere dove sono il serpente e la mela. Con la voce «Indicazioni sonore» attiva nel menu «File», a ogni passo un breve suono arriva dal lato della mela come la vede il serpente: l&apos;orecchio sinistro quando la mela è a sinistra rispetto alla direzione del serpente, entrambe le orecchie quando la mela è proprio davanti; è più acuto quanto più la mela è vicina, e ruvido quando la mela è dietro di te, quindi gira due volte. Un ronzio grave avverte di un muro o del tuo stesso corpo davanti, più forte quanto più è vicino; un colpo in un orecchio vuol dire che anche quel lato è bloccato. A ogni svolta si sente un clic.</translation>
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
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Veloce</translation>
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
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Mele</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>quibbit::frmInstructions</name>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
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
        <translation>Mele:</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Mele</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vite:</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Gira a sinistra</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Gira a destra</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocità</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Veloce</translation>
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
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Istruzioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>Sound &amp;cues</source>
        <translation>&amp;Indicazioni sonore</translation>
    </message>
    <message>
        <source>&amp;Best Scores</source>
        <translation>&amp;Migliori punteggi</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
</TS>
