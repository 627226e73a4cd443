<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>donikąd</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>hit the top wall at column %1</source>
        <translation>uderzył w górną ścianę w kolumnie %1</translation>
    </message>
    <message>
        <source>hit the bottom wall at column %1</source>
        <translation>uderzył w dolną ścianę w kolumnie %1</translation>
    </message>
    <message>
        <source>hit the left wall at row %1</source>
        <translation>uderzył w lewą ścianę w wierszu %1</translation>
    </message>
    <message>
        <source>hit the right wall at row %1</source>
        <translation>uderzył w prawą ścianę w wierszu %1</translation>
    </message>
    <message>
        <source>bit itself at %1</source>
        <translation>ugryzł sam siebie w miejscu: %1</translation>
    </message>
    <message>
        <source>heading %1, head at %2</source>
        <translation>porusza się %1, głowa: %2</translation>
    </message>
    <message>
        <source>no apple left on this board</source>
        <translation>na tej planszy nie ma już jabłek</translation>
    </message>
    <message>
        <source>apple at %1</source>
        <translation>jabłko: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No game yet. New Game in the File menu (Ctrl+N) starts one.</source>
        <translation>Jeszcze nie ma gry. „Nowa gra” w menu „Plik” (Ctrl+N) ją rozpoczyna.</translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cell long %2</source>
        <translation>
            <numerusform>Wąż ma %1 pole długości, %2</numerusform>
            <numerusform>Wąż ma %1 pola długości, %2</numerusform>
            <numerusform>Wąż ma %1 pól długości, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cells long %2</source>
        <translation>
            <numerusform>Wąż ma %1 pole długości, %2</numerusform>
            <numerusform>Wąż ma %1 pola długości, %2</numerusform>
            <numerusform>Wąż ma %1 pól długości, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. %1. New Game (Ctrl+N) starts another.</source>
        <translation>Koniec gry. %1. „Nowa gra” (Ctrl+N) rozpoczyna następną.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>Wstrzymano. %1</translation>
    </message>
</context>
<context>
    <name>CounterNews</name>
    <message>
        <source>Apples %1, score %2.</source>
        <translation>Jabłka %1, wynik %2.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Wstrzymano.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Gramy dalej.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n points an apple.</source>
        <translation>
            <numerusform>Poziom %1: %n punkt za jabłko.</numerusform>
            <numerusform>Poziom %1: %n punkty za jabłko.</numerusform>
            <numerusform>Poziom %1: %n punktów za jabłko.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n point an apple.</source>
        <translation>
            <numerusform>Nowa gra: %1 życia, %n punkt za jabłko.</numerusform>
            <numerusform>Nowa gra: %1 życia, %n punkty za jabłko.</numerusform>
            <numerusform>Nowa gra: %1 życia, %n punktów za jabłko.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n points an apple.</source>
        <translation>
            <numerusform>Nowa gra: %1 życia, %n punkt za jabłko.</numerusform>
            <numerusform>Nowa gra: %1 życia, %n punkty za jabłko.</numerusform>
            <numerusform>Nowa gra: %1 życia, %n punktów za jabłko.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n point an apple.</source>
        <translation>
            <numerusform>Poziom %1: %n punkt za jabłko.</numerusform>
            <numerusform>Poziom %1: %n punkty za jabłko.</numerusform>
            <numerusform>Poziom %1: %n punktów za jabłko.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Poziom %1.</translation>
    </message>
    <message>
        <source>Apples %1, lives %2, score %3, level %4, speed: %5.</source>
        <translation>Jabłka %1, życia %2, wynik %3, poziom %4, prędkość: %5.</translation>
    </message>
    <message>
        <source>No apple on the board.</source>
        <translation>Na planszy nie ma jabłka.</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 z przodu</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <translation>%1 z tyłu</translation>
    </message>
    <message>
        <source>%1 to your left</source>
        <translation>%1 po lewej stronie w kierunku ruchu węża</translation>
    </message>
    <message>
        <source>%1 to your right</source>
        <translation>%1 po prawej stronie w kierunku ruchu węża</translation>
    </message>
    <message>
        <source>Apple %1.</source>
        <translation>Jabłko %1.</translation>
    </message>
    <message>
        <source>Apple %1, %2.</source>
        <translation>Jabłko %1, %2.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <source>Chomp!</source>
        <translation>Chaps!</translation>
    </message>
    <message>
        <source>Oww. Biting yourself can really, really hurt.</source>
        <translation>Auć. Gryzienie samego siebie potrafi naprawdę, naprawdę boleć.</translation>
    </message>
    <message>
        <source>Splat!</source>
        <translation>Plask!</translation>
    </message>
    <message>
        <source>Oww. Those walls are hard. Maybe you shouldn&apos;t run into them anymore.</source>
        <translation>Auć. Te ściany są twarde. Może lepiej już w nie nie wjeżdżaj.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message numerus="yes">
        <source>Chomp! That stings. At least you got %1 points.</source>
        <translation>
            <numerusform>Chaps! To piecze. Przynajmniej masz %1 punkt.</numerusform>
            <numerusform>Chaps! To piecze. Przynajmniej masz %1 punkty.</numerusform>
            <numerusform>Chaps! To piecze. Przynajmniej masz %1 punktów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splat! That hurt. Oh well. At least you got %1 points.</source>
        <translation>
            <numerusform>Plask! To bolało. Trudno. Przynajmniej masz %1 punkt.</numerusform>
            <numerusform>Plask! To bolało. Trudno. Przynajmniej masz %1 punkty.</numerusform>
            <numerusform>Plask! To bolało. Trudno. Przynajmniej masz %1 punktów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>You are a snake (green line) trying to eat the apples (red dots).</source>
        <translation>Jesteś wężem (zielona linia), który chce zjeść jabłka (czerwone kropki).</translation>
    </message>
    <message>
        <source>Use the left and right buttons on the game or the arrow buttons on the keyboard to steer. When you move over an apple, you will eat it and grow a bit longer.</source>
        <translation>Skręcaj przyciskami w lewo i w prawo w grze albo strzałkami na klawiaturze. Gdy najedziesz na jabłko, zjesz je i trochę urośniesz.</translation>
    </message>
    <message>
        <source>Running into yourself or a wall will kill you. Every time you reach 25 apples, the game will restart, but you will move a bit faster and you will grow a bit more with each apple.</source>
        <translation>Zderzenie ze sobą lub ze ścianą zabija. Co 25 jabłek gra zaczyna się od nowa, ale poruszasz się trochę szybciej i z każdym jabłkiem rośniesz bardziej.</translation>
    </message>
    <message>
        <source>You have three lives.</source>
        <translation>Masz trzy życia.</translation>
    </message>
    <message>
        <source>You will get more points for each apple if you play at a higher speed.</source>
        <translation>Im szybciej grasz, tym więcej punktów dostajesz za każde jabłko.</translation>
    </message>
    <message>
        <source>Amusing Code Toy</source>
        <translation>Wesoła programistyczna zabawka</translation>
    </message>
    <message>
        <source>Written by the Quibbit developers. Quibbit is free: you may copy it and give it away to anyone, as long as you charge nothing for it.</source>
        <translation>Napisany przez twórców Quibbita. Quibbit jest darmowy: możesz go kopiować i dawać każdemu, o ile nie bierzesz za to pieniędzy.</translation>
    </message>
    <message>
        <source>Press P to pause and again to go on. F2 says the apples, lives, score, level and speed; F3 says how far the apple is ahead of the snake and to its left or right; both work while paused. While paused, have your screen reader read the board to hear where the snake and the apple are. With Sound cues checked in the File menu, a short tone on each move comes from the apple&apos;s side as the snake sees it: the left ear for the snake&apos;s left, both ears when the apple is straight ahead; it is higher the nearer the apple is, and rough when the apple is behind you, so turn twice. A low buzz warns of a wall or of your own body ahead, louder the nearer it is; a knock in one ear means that side is blocked too. A click sounds on each turn.</source>
        <translation>Naciśnij P, aby wstrzymać grę, i jeszcze raz, aby grać dalej. F2 podaje jabłka, życia, wynik, poziom i prędkość; F3 podaje, jak daleko jest jabłko przed wężem i po lewej lub po prawej stronie w kierunku ruchu węża; oba klawisze działają także podczas wstrzymania. Podczas wstrzymania poproś czytnik ekranu o odczytanie planszy, aby usłyszeć, gdzie są wąż i jabłko. Gdy w menu „Plik” zaznaczona jest opcja „Wskazówki dźwiękowe”, przy każdym ruchu krótki dźwięk dochodzi od strony jabłka, tak jak widzi je wąż: z lewego ucha, gdy jabłko jest po lewej stronie w kierunku ruchu węża, z obu uszu, gdy jabłko jest na wprost; jest tym wyższy, im bliżej jest jabłko, i chrapliwy, gdy jabłko jest za tobą, więc skręć dwa razy. Niskie brzęczenie ostrzega przed ścianą lub własnym ciałem na wprost i jest tym głośniejsze, im bliżej jest przeszkoda; stuknięcie w jednym uchu oznacza, że ta strona też jest zablokowana. Każdy skręt słychać jako kliknięcie.</translation>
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
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Szybko</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;rednio</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Wolno</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Jabłka</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>quibbit::frmInstructions</name>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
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
        <translation>Jabłka:</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Jabłka</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Życia:</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Życia</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Skręć w lewo</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Skręć w prawo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Szybkość</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Szybko</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;rednio</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Wolno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrukcja</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>Sound &amp;cues</source>
        <translation>&amp;Wskazówki dźwiękowe</translation>
    </message>
    <message>
        <source>&amp;Best Scores</source>
        <translation>Naj&amp;lepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
</TS>
