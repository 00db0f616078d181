Quarzlindhain - Lexikondatei

Äbt#Übersätzung#–#😀
