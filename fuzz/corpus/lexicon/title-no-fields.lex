Quarzlindhain - Lexikondatei
<Title>
