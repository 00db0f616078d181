Quarzlindhain - Lexikondatei
Zweite#Zeile#ist#Daten
Müller#Familienname#Name#€uro
