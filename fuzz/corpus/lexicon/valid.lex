Quarzlindhain - Lexikondatei

Ahn#Vorfahr<br>direkter Vorfahr#Genealogie#ancestor
Taufe#Sakrament#Kirche#baptism
