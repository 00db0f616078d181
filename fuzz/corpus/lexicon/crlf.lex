Quarzlindhain - Lexikondatei

Ahn#Vorfahr#Genealogie#ancestor
Taufe#Sakrament<br>zweite Zeile#Kirche#baptism
