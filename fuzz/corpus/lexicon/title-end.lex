quarzlindhain - lexikondatei
<title>#Begriff#Erklärung#Art#Englisch

A#B
###
<Ende Zeilentabelle>
nie#gelesen#x#y
