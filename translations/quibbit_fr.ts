<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>up</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vers la droite</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>nulle part</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>colonne %1 ligne %2</translation>
    </message>
    <message>
        <source>hit the top wall at column %1</source>
        <translation>a heurté le mur du haut en colonne %1</translation>
    </message>
    <message>
        <source>hit the bottom wall at column %1</source>
        <translation>a heurté le mur du bas en colonne %1</translation>
    </message>
    <message>
        <source>hit the left wall at row %1</source>
        <translation>a heurté le mur de gauche en ligne %1</translation>
    </message>
    <message>
        <source>hit the right wall at row %1</source>
        <translation>a heurté le mur de droite en ligne %1</translation>
    </message>
    <message>
        <source>bit itself at %1</source>
        <translation>s’est mordu en %1</translation>
    </message>
    <message>
        <source>heading %1, head at %2</source>
        <translation>se dirige %1, tête en %2</translation>
    </message>
    <message>
        <source>no apple left on this board</source>
        <translation>plus aucune pomme sur ce plateau</translation>
    </message>
    <message>
        <source>apple at %1</source>
        <translation>pomme en %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No game yet. New Game in the File menu (Ctrl+N) starts one.</source>
        <translation>Aucune partie en cours. «&#xa0;Nouvelle partie&#xa0;» dans le menu «&#xa0;Fichier&#xa0;» (Ctrl+N) en lance une.</translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cell long %2</source>
        <translation>
            <numerusform>Serpent de %1 case, %2</numerusform>
            <numerusform>Serpent de %1 cases, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cells long %2</source>
        <translation>
            <numerusform>Serpent de %1 case, %2</numerusform>
            <numerusform>Serpent de %1 cases, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. %1. New Game (Ctrl+N) starts another.</source>
        <translation>Partie terminée. %1. «&#xa0;Nouvelle partie&#xa0;» (Ctrl+N) en lance une autre.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>En pause. %1</translation>
    </message>
</context>
<context>
    <name>CounterNews</name>
    <message>
        <source>Apples %1, score %2.</source>
        <translation>Pommes %1, score %2.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>C’est reparti.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n points an apple.</source>
        <translation>
            <numerusform>Niveau %1&#xa0;: %n point par pomme.</numerusform>
            <numerusform>Niveau %1&#xa0;: %n points par pomme.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n point an apple.</source>
        <translation>
            <numerusform>Nouvelle partie&#xa0;: %1 vies, %n point par pomme.</numerusform>
            <numerusform>Nouvelle partie&#xa0;: %1 vies, %n points par pomme.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n points an apple.</source>
        <translation>
            <numerusform>Nouvelle partie&#xa0;: %1 vies, %n point par pomme.</numerusform>
            <numerusform>Nouvelle partie&#xa0;: %1 vies, %n points par pomme.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n point an apple.</source>
        <translation>
            <numerusform>Niveau %1&#xa0;: %n point par pomme.</numerusform>
            <numerusform>Niveau %1&#xa0;: %n points par pomme.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Niveau %1.</translation>
    </message>
    <message>
        <source>Apples %1, lives %2, score %3, level %4, speed: %5.</source>
        <translation>Pommes %1, vies %2, score %3, niveau %4, vitesse&#xa0;: %5.</translation>
    </message>
    <message>
        <source>No apple on the board.</source>
        <translation>Aucune pomme sur le plateau.</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 devant</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <translation>%1 derrière</translation>
    </message>
    <message>
        <source>%1 to your left</source>
        <translation>%1 à gauche dans le sens de marche du serpent</translation>
    </message>
    <message>
        <source>%1 to your right</source>
        <translation>%1 à droite dans le sens de marche du serpent</translation>
    </message>
    <message>
        <source>Apple %1.</source>
        <translation>Pomme %1.</translation>
    </message>
    <message>
        <source>Apple %1, %2.</source>
        <translation>Pomme %1, %2.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <source>Chomp!</source>
        <translation>Croc&#xa0;!</translation>
    </message>
    <message>
        <source>Oww. Biting yourself can really, really hurt.</source>
        <translation>Aïe. Se mordre soi-même, ça peut faire vraiment, vraiment mal.</translation>
    </message>
    <message>
        <source>Splat!</source>
        <translation>Paf&#xa0;!</translation>
    </message>
    <message>
        <source>Oww. Those walls are hard. Maybe you shouldn&apos;t run into them anymore.</source>
        <translation>Aïe. Ces murs sont durs. Vous devriez peut-être arrêter de foncer dedans.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message numerus="yes">
        <source>Chomp! That stings. At least you got %1 points.</source>
        <translation>
            <numerusform>Croc&#xa0;! Ça pique. Au moins, vous avez marqué %1 point.</numerusform>
            <numerusform>Croc&#xa0;! Ça pique. Au moins, vous avez marqué %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splat! That hurt. Oh well. At least you got %1 points.</source>
        <translation>
            <numerusform>Paf&#xa0;! Ça fait mal. Tant pis. Au moins, vous avez marqué %1 point.</numerusform>
            <numerusform>Paf&#xa0;! Ça fait mal. Tant pis. Au moins, vous avez marqué %1 points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>You are a snake (green line) trying to eat the apples (red dots).</source>
        <translation>Vous êtes un serpent (ligne verte) qui veut manger les pommes (points rouges).</translation>
    </message>
    <message>
        <source>Use the left and right buttons on the game or the arrow buttons on the keyboard to steer. When you move over an apple, you will eat it and grow a bit longer.</source>
        <translation>Dirigez-vous avec les boutons gauche et droit du jeu ou les flèches du clavier. Passez sur une pomme&#xa0;: vous la mangez et grandissez un peu.</translation>
    </message>
    <message>
        <source>Running into yourself or a wall will kill you. Every time you reach 25 apples, the game will restart, but you will move a bit faster and you will grow a bit more with each apple.</source>
        <translation>Heurter un mur ou votre propre corps vous tue. Toutes les 25 pommes, la partie repart, mais vous allez un peu plus vite et grandissez un peu plus par pomme.</translation>
    </message>
    <message>
        <source>You have three lives.</source>
        <translation>Vous avez trois vies.</translation>
    </message>
    <message>
        <source>You will get more points for each apple if you play at a higher speed.</source>
        <translation>Plus vous jouez vite, plus chaque pomme rapporte de points.</translation>
    </message>
    <message>
        <source>Amusing Code Toy</source>
        <translation>Petit jouet de code amusant</translation>
    </message>
    <message>
        <source>Written by the Quibbit developers. Quibbit is free: you may copy it and give it away to anyone, as long as you charge nothing for it.</source>
        <translation>Écrit par les développeurs de Quibbit. Quibbit est gratuit&#xa0;: vous pouvez le copier et le donner à qui vous voulez, à condition de ne rien faire payer.</translation>
    </message>
    <message>
        <source>Press P to pause and again to go on. F2 says the apples, lives, score, level and speed; F3 says how far the apple is ahead of the snake and to its left or right; both work while paused. While paused, have your screen reader read the board to hear where the snake and the apple are. With Sound cues checked in the File menu, a short tone on each move comes from the apple&apos;s side as the snake sees it: the left ear for the snake&apos;s left, both ears when the apple is straight ahead; it is higher the nearer the apple is, and rough when the apple is behind you, so turn twice. A low buzz warns of a wall or of your own body ahead, louder the nearer it is; a knock in one ear means that side is blocked too. A click sounds on each turn.</source>
        <translation>Appuyez sur P pour mettre en pause, et encore pour reprendre. F2 annonce les pommes, les vies, le score, le niveau et la vitesse&#xa0;; F3 annonce à quelle distance la pomme se trouve devant le serpent et à gauche ou à droite dans le sens de marche du serpent&#xa0;; les deux fonctionnent aussi pendant la pause. Pendant la pause, faites lire le plateau par votre lecteur d’écran pour savoir où sont le serpent et la pomme. Avec l’option «&#xa0;Indices sonores&#xa0;» cochée dans le menu «&#xa0;Fichier&#xa0;», un son bref à chaque pas vient du côté de la pomme tel que le serpent la voit&#xa0;: l’oreille gauche quand la pomme est à gauche dans le sens de marche du serpent, les deux oreilles quand elle est droit devant&#xa0;; il est plus aigu quand la pomme est plus proche, et rugueux quand elle est derrière vous&#xa0;: tournez alors deux fois. Un bourdonnement grave avertit d’un mur ou de votre propre corps devant, plus fort quand il est plus proche&#xa0;; un coup dans une oreille signale que ce côté est bloqué aussi. Chaque virage fait entendre un clic.</translation>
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
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Pommes</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>quibbit::frmInstructions</name>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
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
        <translation>Pommes&#xa0;:</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Pommes</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vies&#xa0;:</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vies</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Sound &amp;cues</source>
        <translation>&amp;Indices sonores</translation>
    </message>
    <message>
        <source>&amp;Best Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
</TS>
