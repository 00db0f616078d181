quarzlindhain - lexikondatei
<title>#Begrei﻿h#﻿Agrntabelle>zlindhain - lexii
<title>#Begrei﻿h#﻿Agrntabelle>zlindhain - lexikondatei
<title>#Begrei﻿h#﻿Agrntabelle>h#﻿h#﻿	 h
nie#ger<leh#﻿﻿k#hondatei
<title>#Begrei﻿h#﻿Agrntabelle>h#﻿h#﻿	 h
nie#ger<leh#﻿h#﻿	 h
nie#ger<lesen#b#x#y