Quarzlindhain - Lexikondatei

*#Zeichen für: geboren.#Abkürzung#born
7bris#Septembris: des Septembers. Nicht der Juli: die Zählung geht auf das alte römische Jahr zurück, das im März begann.#Abkürzung#September
8bris#Octobris: des Oktobers.#Abkürzung#October
9bris#Novembris: des Novembers.#Abkürzung#November
†#Zeichen für: gestorben.#Abkürzung#died
a. c.#Anni currentis: des laufenden Jahres.#Abkürzung#of the current year
A. D.#Anno Domini: im Jahr des Herrn.#Abkürzung#in the year of our Lord
a. p.#Anni praeteriti: des vergangenen Jahres.#Abkürzung#of the previous year
a. St.#Alter Stil: Datum nach dem julianischen Kalender.#Abkürzung#Old Style
abavus#Ururgroßvater; die Ururgroßmutter heißt abavia.#Latein#great-great-grandfather
Abdecker#Beseitigte verendetes Vieh, zog ihm die Haut ab und verwertete die Reste. Der Beruf galt als unehrlich.<br>Andere Namen je nach Gegend: Schinder, Wasenmeister.#Beruf#knacker
Abfindung#Ausgleich in Geld oder Gut für Erben, die den Hof nicht bekamen.#Recht#settlement
Ablösung#Die Abgeltung von Diensten und Abgaben an den Grundherrn durch eine einmalige Zahlung, eine Rente oder Landabtretung, vor allem im 19. Jahrhundert.#Recht#commutation
abortus#Fehlgeburt.#Latein#miscarriage
acatholicus#Nicht katholisch, meist evangelisch.#Latein#non-Catholic
Ackermann#Bauer mit eigenem Gespann, im Unterschied zu kleineren Stellenbesitzern ohne Zugtiere; Bezeichnung vor allem in Mittel- und Norddeutschland.#Stand#farmer
adolescens#Jüngling.#Latein#youth
advena#Fremder, Zugezogener.#Latein#newcomer
Advent#Die vier Sonntage vor Weihnachten; der erste Advent fällt auf den Sonntag zwischen dem 27. November und dem 3. Dezember.#Kalender#Advent
aedituus#Küster, Mesner.#Latein#sexton
aet.#Aetatis: im Alter von.#Abkürzung#aged
aetatis#Des Alters, z. B. aetatis suae 60: in seinem 60. Lebensjahr.#Latein#aged; of (his/her) age
affinitas#Schwägerschaft, die Verwandtschaft durch Heirat; als Ehehindernis wie die Blutsverwandtschaft mit ihrem Grad angegeben.<br>Der Grad ist der, in dem man mit dem Ehepartner blutsverwandt ist, und wird wie bei consanguinitas gezählt: die Cousine der verstorbenen Ehefrau ist dem Witwer im zweiten Grad verschwägert.#Latein#affinity
Agnat#Verwandter in männlicher Linie, also über Väter und Söhne mit demselben Stammvater.#Verwandtschaft#agnate
agricola#Bauer, Landwirt.#Latein#farmer
Ahn#Vorfahr, besonders ein weiter zurückliegender; die Ahnen sind alle Vorfahren einer Person.#Verwandtschaft#ancestor
Ahnenschwund#Eine Person erscheint mehrfach in der Ahnentafel, weil Vorfahren miteinander verwandt waren; auch Ahnenimplex.#Genealogie#pedigree collapse
Ahnentafel#Aufstellung aller Vorfahren einer Person (des Probanden), Generation für Generation.#Genealogie#pedigree chart
Ahnfrau#Weibliche Vorfahrin, Stammmutter.#Verwandtschaft#ancestress
Akzise#Verbrauchssteuer auf Waren wie Bier, Fleisch oder Mehl, oft beim Eingang in die Stadt erhoben.#Recht#excise
Albus#Silbermünze am Rhein und in Hessen; auch Weißpfennig genannt.#Münze#
alias#Sonst, anders; vor einem zweiten Namen: auch genannt.#Latein#alias
allda#Da, dort: an dem eben genannten Ort, z. B. aus N., Bürger und Schneider allda.#Genealogie#there, of that place
Allerheiligen#Fest aller Heiligen am 1. November.#Kalender#All Saints' Day
Allerseelen#Gedenktag für alle Verstorbenen am 2. November.#Kalender#All Souls' Day
allhier#Hier, an diesem Ort, z. B. Bürger und Bäcker allhier; auch dahier. Steht in Einträgen oft nach dem Beruf.#Genealogie#here, of this place
Allmende#Land, das allen Berechtigten einer Gemeinde gemeinsam gehörte und von ihnen gemeinsam genutzt wurde, z. B. Weide, Wald und Gewässer.#Recht#common land
Allod#Freies Eigentum an Land, das nicht als Lehen von einem Herrn abhing.#Recht#allodium
Altenteil#Wohnung, Land und Leistungen, die sich ein Bauer bei der Übergabe seines Hofes für den Lebensabend vorbehielt.<br>Je nach Gegend auch Ausgedinge, Austrag, Leibzucht, Leibgedinge oder Auszug genannt.#Recht#retirement portion
Alter Stil#Datum nach dem julianischen Kalender, oft a. St. abgekürzt; im Gegensatz zum Neuen Stil (n. St.) des gregorianischen Kalenders.#Kalender#Old Style
Altsitzer#Bauer, der seinen Hof übergeben hat und vom Altenteil lebt.#Stand#retired farmer
amita#Tante väterlicherseits, Schwester des Vaters.#Latein#paternal aunt
Amme#Frau, die ein fremdes Kind gegen Lohn stillte.#Beruf#wet nurse
Amt#Landesherrlicher Verwaltungs- und Gerichtsbezirk unter einem Amtmann.<br>In Norddeutschland auch die Zunft eines Handwerks.#Recht#district; guild
Amtmann#Landesherrlicher Beamter, der ein Amt verwaltete: Verwaltung, Abgaben und oft die niedere Gerichtsbarkeit.#Beruf#bailiff
ancilla#Magd.#Latein#maid
Andreas#Der Tag des Apostels Andreas am 30. November.#Kalender#St Andrew's Day
Anerbenrecht#Erbrecht, nach dem ein Hof ungeteilt an einen Erben ging; die Geschwister wurden abgefunden.#Recht#impartible inheritance
ann.#Annorum: im Alter von ... Jahren.#Abkürzung#aged
anno#Im Jahr.#Latein#in the year
annorum#Im Alter von ... Jahren, z. B. annorum 40: 40 Jahre alt.#Latein#aged ... years
Anspänner#Bauer, der Zugtiere hielt und Spanndienste leisten musste; Bezeichnung vor allem in Mitteldeutschland.#Stand#
Anverwandte#Verwandte, oft auch die angeheirateten.#Verwandtschaft#relatives
Ao.#Anno: im Jahr.#Abkürzung#in the year
apoplexia#Schlaganfall.#Latein#apoplexy
Apotheker#Bereitete und verkaufte Arzneien; brauchte dazu eine obrigkeitliche Erlaubnis (Privileg).#Beruf#apothecary
Aprilis#April; in Datumsangaben ebenfalls Aprilis: des April.#Latein#April
Aschermittwoch#Der Beginn der Fastenzeit, 46 Tage vor Ostern.#Kalender#Ash Wednesday
Aufgebot#Die öffentliche Verkündigung einer beabsichtigten Eheschließung, früher an drei Sonntagen in der Kirche.#Kirche#banns
Augusti#Des August, Genitiv von Augustus; in Datumsangaben, z. B. die 12. Augusti: am 12. August.#Latein#August
Augustus#August; in Datumsangaben Augusti: des August.#Latein#August
auriga#Fuhrmann, Kutscher.#Latein#carter
Ausgedinge#Altenteil; Bezeichnung in Österreich, Böhmen und Schlesien.#Recht#retirement portion
Aussegnung#Segnung der Mutter bei ihrem ersten Kirchgang nach der Geburt; auch Kirchgang der Wöchnerin genannt.#Kirche#churching
Aussteuer#Hausrat, Wäsche und Kleidung, die eine Braut von ihren Eltern mitbekam.#Recht#trousseau
Austrag#Altenteil; Bezeichnung in Bayern.#Recht#retirement portion
Auszehrung#Abmagerung und langsamer Kräfteverfall; bei Erwachsenen oft durch Tuberkulose, bei Säuglingen und kleinen Kindern oft durch Ernährungsstörungen und Durchfall.#Krankheit#consumption, wasting
Auszügler#Bauer, der seinen Hof übergeben hat und vom Auszug (Altenteil) lebt; Bezeichnung vor allem in Sachsen, Thüringen, Schlesien und Böhmen. In Bayern heißt er Austragler.#Stand#retired farmer
avia#Großmutter.#Latein#grandmother
avunculus#Onkel mütterlicherseits, Bruder der Mutter.#Latein#maternal uncle
avus#Großvater.#Latein#grandfather
b. m.#Beatae memoriae: seligen Angedenkens, also verstorben.#Abkürzung#of blessed memory
Bäcker#Backte Brot und anderes Gebäck.#Beruf#baker
Bader#Betrieb eine Badestube, schnitt Haare und Bärte, ließ zur Ader, setzte Schröpfköpfe und versorgte kleine Wunden.#Beruf#bathhouse keeper
balneator#Bader.#Latein#bathhouse keeper
bapt.#Baptizatus: getauft.#Abkürzung#baptized
baptismus#Die Taufe.#Latein#baptism
baptizatus#Getauft; von einem Mädchen baptizata.#Latein#baptized
baptizavi#Ich habe getauft: Formel des Pfarrers in Taufeinträgen. Perfekt von baptizare, taufen; der Getaufte heißt baptizatus.#Latein#I baptized
baptizavit#Er hat getauft; so in Einträgen, die den Taufenden nennen, z. B. baptizavit parochus loci: der Ortspfarrer hat getauft. Perfekt von baptizare, taufen; siehe baptizavi.#Latein#he baptized
Barbier#Schnitt Haare und Bärte und übte wie der Bader einfache Wundarznei aus.#Beruf#barber
Barchentweber#Weber von Barchent, einem Mischgewebe aus Leinen und Baumwolle.#Beruf#fustian weaver
Bartholomäus#Der Tag des Apostels Bartholomäus am 24. August.#Kalender#St Bartholomew's Day
Base#Ursprünglich die Schwester des Vaters, später allgemein eine weibliche Verwandte, besonders die Cousine.<br>In Teilen Süddeutschlands und der Schweiz hieß auch die Tante so.#Verwandtschaft#cousin
Batzen#Münze in Süddeutschland und der Schweiz, meist 4 Kreuzer wert.#Münze#batz
Bauer#Landwirt mit eigenem Hof. In den Quellen oft nur der Inhaber einer vollen Stelle, im Unterschied zu Kleinstellenbesitzern wie Kossäten, Kätnern oder Häuslern.#Beruf#farmer
Bauermeister#Gewählter Vorsteher einer Dorfgemeinde, besonders in Niedersachsen und Westfalen.#Stand#
Bauernbefreiung#Die Aufhebung der Erbuntertänigkeit und die Ablösung der bäuerlichen Lasten im 18. und 19. Jahrhundert.#Recht#emancipation of the peasants
Bede#Alte Steuer, die ein Landesherr ursprünglich als Bitte (Bede) von seinen Untertanen erhob.#Recht#
beerdigt#Begraben; siehe begraben.#Kirche#buried
begr.#Begraben.#Abkürzung#buried
begraben#Beerdigt, zu Grabe getragen; in Sterbe- und Begräbniseinträgen, abgekürzt begr., lateinisch sepultus.#Kirche#buried
Beisasse#Einwohner einer Stadt oder Gemeinde ohne volles Bürger- oder Gemeinderecht, der dafür Schutzgeld zahlte; auch Beisitzer, Hintersasse oder Schutzverwandter genannt.#Stand#
Bergmann#Arbeiter im Bergbau, unter Tage oder über Tage.#Beruf#miner
Besthaupt#Abgabe beim Tod eines Abhängigen: das beste Stück Vieh fiel an den Herrn.#Recht#heriot
Beutler#Stellte Beutel, Taschen, Handschuhe und andere kleine Lederwaren her.#Beruf#pursemaker
Bierbrauer#Braute Bier, oft aufgrund einer an ein Haus gebundenen Braugerechtigkeit.#Beruf#brewer
Blattern#Die Pocken, lateinisch variolae.#Krankheit#smallpox
Blaufärber#Färbte Stoffe mit Indigo oder Waid blau, oft mit eingedrucktem weißem Muster (Blaudruck).#Beruf#indigo dyer
Bleicher#Bleichte Leinen und Garn auf der Wiese mit Sonne, Wasser und Lauge.#Beruf#bleacher
Blutzehnt#Zehnt vom jungen Vieh, z. B. Kälbern, Lämmern und Ferkeln.#Recht#tithe of livestock
Böttcher#Stellte Fässer, Bottiche und Eimer aus Holzdauben mit Reifen her.<br>Je nach Gegend auch Büttner, Binder, Fassbinder, Küfer oder Schäffler genannt.#Beruf#cooper
Branntweinbrenner#Brannte Branntwein aus Getreide, Kartoffeln oder Obst.#Beruf#distiller
Brauer#Braute Bier; auch Bierbrauer genannt, siehe dort.#Beruf#brewer
Bräune#Entzündung des Halses mit Atemnot und Erstickungsgefahr, meist Diphtherie oder Krupp; die häutige Bräune war meist die Diphtherie.#Krankheit#diphtheria, croup
braxator#Brauer.#Latein#brewer
Brinksitzer#In Niedersachsen und Westfalen ein Kleinstellenbesitzer, dessen Haus meist am Rand des Dorfes (am Brink) stand; auch Brinkkötter oder Brinklieger genannt.#Stand#cottager
Buchbinder#Band Bücher und stellte Einbände her.#Beruf#bookbinder
Buchdrucker#Druckte Bücher und Schriften mit beweglichen Lettern.#Beruf#printer
Büchsenmacher#Stellte Handfeuerwaffen her und setzte sie instand.#Beruf#gunsmith
Büdner#Besitzer eines kleinen Hauses (Bude) mit wenig Land, der meist als Tagelöhner oder Handwerker dazuverdiente; Bezeichnung in Mecklenburg, Pommern und Brandenburg.#Stand#cottager
Bürger#Einwohner einer Stadt mit vollem Bürgerrecht, das er erwerben oder erben musste.#Stand#burgher
Bürgerbuch#Verzeichnis der in eine Stadt als Bürger aufgenommenen Personen.#Recht#register of burgesses
Bürgermeister#Vorsteher des Rates und der Verwaltung einer Stadt; in Städten gab es oft mehrere im jährlichen Wechsel.#Beruf#mayor
Bürgerrecht#Das volle Recht eines Einwohners in einer Stadt, durch Geburt, Heirat oder Kauf erworben.#Recht#citizenship
Bürstenbinder#Stellte Bürsten und Besen her.#Beruf#brushmaker
Büttel#Gerichts- oder Ratsdiener, der Vorladungen überbrachte, Verhaftungen vornahm und Strafen vollzog.#Beruf#beadle
Büttner#Fassmacher, besonders in Franken und Mitteldeutschland gebräuchlicher Name für den Böttcher.#Beruf#cooper
ca.#Circa: ungefähr.#Abkürzung#about
caelebs#Ledig, unverheiratet; auch coelebs geschrieben.#Latein#unmarried
Cantate#Der vierte Sonntag nach Ostern, 28 Tage nach Ostern.#Kalender#fourth Sunday after Easter
capellanus#Kaplan.#Latein#chaplain
carnifex#Im klassischen Latein der Henker; in Kirchenbüchern auch der Fleischer. Der Zusammenhang muss entscheiden.#Latein#executioner
catholicus#Katholisch.#Latein#Catholic
caupo#Wirt, Schankwirt.#Latein#innkeeper
chirurgus#Wundarzt.#Latein#surgeon
Christi Himmelfahrt#Der Donnerstag 39 Tage nach Ostern.#Kalender#Ascension Day
circiter#Ungefähr, etwa.#Latein#about
Circumcisio#Circumcisio Domini, die Beschneidung des Herrn: Fest am 1. Januar, dem Neujahrstag.<br>In der Sonntagsliste heißt so der erste Sonntag des Jahres, wenn er auf den 1. Januar fällt.#Kalender#Circumcision of Christ; New Year's Day
Circumdederunt#Der Sonntag Septuagesimae, 63 Tage vor Ostern, benannt nach dem Anfang seines Introitus „Circumdederunt me“.#Kalender#Septuagesima
civis#Bürger.#Latein#citizen
coelebs#Ledig, unverheiratet; siehe caelebs.#Latein#unmarried
coemeterium#Friedhof, Kirchhof; auch cimiterium geschrieben.#Latein#cemetery
colonus#Bauer, Pächter eines Hofes; in Westfalen der Kolon.#Latein#farmer
commater#Gevatterin: die Taufpatin, besonders im Verhältnis zu den Eltern des Kindes.#Latein#godmother
compater#Gevatter: der Taufpate, besonders im Verhältnis zu den Eltern des Kindes.#Latein#godfather; gossip
confirmatus#Konfirmiert oder gefirmt; von einem Mädchen confirmata.#Latein#confirmed
coniux#Ehegatte oder Ehegattin; auch coniunx oder conjux geschrieben.#Latein#spouse
conjuges#Die Eheleute, Mehrzahl von coniux, z. B. N. et N. conjuges: die Eheleute N. und N. Auch coniuges geschrieben.#Latein#spouses, married couple
consanguinitas#Blutsverwandtschaft; als Ehehindernis mit ihrem Grad angegeben, z. B. in tertio gradu consanguinitatis: im dritten Grad blutsverwandt.<br>Kirchenbücher zählen nach kirchlichem Recht die Generationen bis zum gemeinsamen Vorfahren, bei ungleichen Linien die längere: Geschwister sind im ersten, Geschwisterkinder (Cousins) im zweiten, deren Kinder untereinander im dritten Grad verwandt. Das römische und das bürgerliche Recht zählen anders: Geschwister im zweiten, Geschwisterkinder im vierten Grad.#Latein#consanguinity
consobrinus#Vetter, Cousin; die Cousine heißt consobrina.#Latein#cousin
consul#In deutschen Städten ein Ratsherr oder Bürgermeister.#Latein#councillor
cop.#Copulati: getraut.#Abkürzung#married
copulati#Getraut, von einem Paar: die beiden wurden miteinander verheiratet.#Latein#married
copulatio#Die Trauung.#Latein#marriage ceremony
copulavi#Ich habe getraut: Formel des Pfarrers in Traueinträgen. Perfekt von copulare, verbinden, trauen; die Getrauten heißen copulati.#Latein#I married (the couple)
copulavit#Er hat getraut; so in Einträgen, die den Trauenden nennen. Perfekt von copulare, trauen; siehe copulavi.#Latein#he married (the couple)
copulieren#Trauen, ein Paar ehelich verbinden, von lateinisch copulare; in Traueinträgen copuliert, copulirt oder copuliret (siehe copuliert).#Kirche#to marry (a couple)
copuliert#Getraut; Partizip von copulieren, siehe dort. Alt auch copulirt oder copuliret geschrieben.#Kirche#married
coriarius#Gerber.#Latein#tanner
custos#Küster; das deutsche Wort kommt von custos, eigentlich Wächter, Hüter.#Latein#sexton
d. Ä.#Der Ältere.#Abkürzung#the elder
d. J.#Der Jüngere.#Abkürzung#the younger
Dachdecker#Deckte Dächer mit Stroh, Schindeln, Ziegeln oder Schiefer.#Beruf#roofer
dahier#Hier, an diesem Ort; wie allhier, siehe dort.#Genealogie#here, of this place
December#Dezember; in Datumsangaben Decembris, oft abgekürzt 10bris oder Xbris.#Latein#December
Decembris#Des Dezembers, Genitiv von December; in Datumsangaben, z. B. die 12. Decembris: am 12. Dezember. Oft abgekürzt 10bris oder Xbris.#Latein#December
Dechant#Katholischer Geistlicher, der mehreren Pfarreien eines Bezirks vorstand; auch Dekan genannt.#Beruf#dean
defunctus#Verstorben; von einer Frau defuncta. Die Mehrzahl defuncti steht über Sterbebüchern.#Latein#deceased
den.#Denatus: verstorben.#Abkürzung#deceased
denatus#Verstorben; von einer Frau denata.#Latein#deceased
Diakon#In evangelischen Kirchen oft der zweite Geistliche einer Stadtkirche (Diakonus); in der katholischen Kirche eine Weihestufe vor dem Priester.#Beruf#deacon
dictus#Genannt; oft vor einem Bei- oder Hofnamen.#Latein#called
die Iovis#Am Donnerstag; kirchlich feria quinta. Oft die Jovis geschrieben.#Latein#on Thursday
die Jovis#Am Donnerstag; siehe die Iovis.#Latein#on Thursday
die Lunae#Am Montag; kirchlich feria secunda.#Latein#on Monday
die Martis#Am Dienstag; kirchlich feria tertia.#Latein#on Tuesday
die Mercurii#Am Mittwoch; kirchlich feria quarta.#Latein#on Wednesday
die Saturni#Am Samstag; kirchlich sabbatum.#Latein#on Saturday
die Solis#Am Sonntag; kirchlich dominica.#Latein#on Sunday
die Veneris#Am Freitag; kirchlich feria sexta.#Latein#on Friday
dierum#Der Tage: im Alter von … Tagen, z. B. 8 dierum: 8 Tage alt. Genitiv Mehrzahl von dies.#Latein#(aged) … days
dies#Tag.#Latein#day
Dimissoriale#Bescheinigung des zuständigen Pfarrers, die eine Amtshandlung wie die Trauung in einer anderen Pfarrei erlaubte; auch Dimissorium.#Recht#letter dimissory
Dirne#In älteren Quellen ein Mädchen oder eine junge Magd, ohne abwertenden Sinn; die heutige Bedeutung kam erst später auf.#Stand#girl; maidservant
Dispens#Befreiung von einer Vorschrift, z. B. vom Aufgebot oder vom Ehehindernis naher Verwandtschaft.#Recht#dispensation
dispensatio#Die Befreiung von einem kirchlichen Gebot, z. B. vom Aufgebot oder vom Ehehindernis naher Verwandtschaft.#Latein#dispensation
Dn.#Dominus: Herr; Titel vor dem Namen von Geistlichen, Beamten und angesehenen Männern. Auch Dns. abgekürzt.#Abkürzung#Mr (dominus)
Dna.#Domina: Frau; Titel vor dem Namen einer angesehenen Frau.#Abkürzung#Mrs (domina)
Dns.#Dominus: Herr; siehe Dn.#Abkürzung#Mr (dominus)
do.#Dito: ebenso, dasselbe wie oben; auch dto.#Abkürzung#ditto
dominica#Der Sonntag; auch der Name eines Sonntags im Kirchenjahr, z. B. dominica Oculi.#Latein#Sunday
Dominica I Quadragesimae#Der erste Sonntag der Fastenzeit, Invocavit, 42 Tage vor Ostern; siehe Quadragesima.#Kalender#first Sunday in Lent
Dominica II Quadragesimae#Der zweite Sonntag der Fastenzeit, Reminiscere, 35 Tage vor Ostern; siehe Quadragesima.#Kalender#second Sunday in Lent
Dominica III Quadragesimae#Der dritte Sonntag der Fastenzeit, Oculi, 28 Tage vor Ostern; siehe Quadragesima.#Kalender#third Sunday in Lent
Dominica in albis#Der Weiße Sonntag, Quasimodogeniti, 7 Tage nach Ostern; so heißt er in katholischen Kirchenbüchern.#Kalender#Low Sunday
Dominica in Palmis#Der Palmsonntag, Palmarum, der Sonntag vor Ostern; siehe Quadragesima.#Kalender#Palm Sunday
Dominica IV Quadragesimae#Der vierte Sonntag der Fastenzeit, Laetare, 21 Tage vor Ostern; siehe Quadragesima.#Kalender#fourth Sunday in Lent
Dominica Passionis#Der Passionssonntag, der fünfte Sonntag der Fastenzeit, Judica, 14 Tage vor Ostern; siehe Quadragesima.#Kalender#Passion Sunday
DominicaPostCircumcisio#Der Sonntag nach Neujahr, wenn er vor Epiphanias liegt, also auf den 2. bis 5. Januar fällt; lateinisch Dominica post Circumcisionem.#Kalender#Sunday after New Year
DominicaPostEpiphania#Der erste Sonntag nach Epiphanias, vom 7. bis 13. Januar; lateinisch Dominica I post Epiphaniam.#Kalender#first Sunday after Epiphany
DominicaPostNativitas#Der Sonntag nach Weihnachten, vom 26. bis 31. Dezember; lateinisch Dominica post Nativitatem.#Kalender#Sunday after Christmas
dominus#Herr; Ehrentitel vor dem Namen eines angesehenen Mannes oder Geistlichen.#Latein#lord
Dorfrichter#Vorsteher eines Dorfes, der auch kleinere Streitigkeiten schlichtete; Name besonders in Sachsen, Schlesien und Böhmen.#Stand#
Dragoner#Ursprünglich berittener Infanterist, später Soldat der Kavallerie.#Beruf#dragoon
Drechsler#Stellte auf der Drehbank runde Gegenstände aus Holz, Horn oder Bein her.#Beruf#turner
Drost#In Norddeutschland der Beamte an der Spitze eines Amtes, vergleichbar dem Amtmann.#Beruf#bailiff
Dutzend#Zählmaß: 12 Stück.#Maß#dozen
ebd.#Ebenda, an derselben Stelle.#Abkürzung#ibid.
ecclesia#Kirche.#Latein#church
ehel.#Ehelich.#Abkürzung#legitimate
ehelich#Von verheirateten Eltern geboren, im Gegensatz zu unehelich, z. B. ehelicher Sohn; abgekürzt ehel., lateinisch legitimus. Auch: zur Ehe gehörig, z. B. seine eheliche Hausfrau.#Genealogie#legitimate; wedded
Ehepakten#Der Ehevertrag über Mitgift, Vermögen, Erbe und Witwenversorgung; auch Eheberedung, Ehestiftung oder Heiratsbrief genannt. Eine der häufigsten Urkundenarten.#Recht#marriage contract
ehrbar#Ehrendes Beiwort vor den Namen einfacher Leute, besonders von Frauen, z. B. die ehrbare Jungfrau Anna N.; lateinisch honestus. Siehe ehrsam.#Genealogie#honourable, respectable (epithet of rank)
ehrenfest#Ehrendes Beiwort vor Namen, höher als ehrsam (siehe dort); auch ehrenvest geschrieben.#Genealogie#
ehrsam#Ehrendes Beiwort vor den Namen von Handwerkern, Bauern und einfachen Bürgern, z. B. der ehrsame Meister Hans N.<br>Solche Beiwörter zeigen den Stand einer Person, in aufsteigender Folge etwa ehrsam und ehrbar, ehrenfest, wohlachtbar, wohledel, hochedelgeboren, darüber die Beiwörter des Adels. Ihr Gebrauch wechselte nach Zeit und Gegend.#Genealogie#honest, worthy (epithet of rank)
Eidam#Der Schwiegersohn.#Verwandtschaft#son-in-law
Eimer#Flüssigkeitsmaß für Wein und Bier, nach Land sehr verschieden: in Württemberg etwa 294 Liter (Helleichmaß), in Preußen etwa 69 Liter, in Österreich etwa 57 Liter.#Maß#eimer (liquid measure)
Einlieger#Landloser Bewohner eines Dorfes, der bei einem anderen zur Miete wohnte und als Tagelöhner arbeitete; auch Inwohner oder Hausgenosse genannt.#Stand#lodger
eius#Dessen, deren; sein, ihr, z. B. uxor eius: seine Ehefrau. Auch ejus geschrieben.#Latein#his, her, its
eiusdem#Desselben; in Datumsangaben: desselben Monats (oder Jahres), z. B. die 5. eiusdem: am 5. desselben Monats. Auch ejusdem geschrieben, abgekürzt ejusd.#Latein#of the same (month, year)
ejus#Dessen, deren; sein, ihr; siehe eius.#Latein#his, her, its
ejusd.#Ejusdem: desselben (Monats, Jahres), z. B. die 5. ejusd.: am 5. desselben Monats.#Abkürzung#of the same (month, year)
ejusdem#Desselben (Monats, Jahres); siehe eiusdem.#Latein#of the same (month, year)
Elisabeth#Der Tag der heiligen Elisabeth von Thüringen am 19. November, so auch heute im katholischen Kalender des deutschen Sprachgebiets; im allgemeinen römischen Kalender seit 1969 am 17. November.#Kalender#St Elizabeth's Day
Elle#Längenmaß vor allem für Tuch, nach Land und Stadt verschieden; die preußische Elle maß etwa 66,7 Zentimeter.#Maß#ell
Enkel#Kind des eigenen Kindes.#Verwandtschaft#grandchild
eod.#Eodem: am selben (Tag).#Abkürzung#the same day
eodem#Am selben (Tag, Jahr); eodem die: am selben Tag.#Latein#on the same (day, year)
Epiphanias#Fest der Erscheinung des Herrn am 6. Januar; auch Dreikönigstag.#Kalender#Epiphany
Epitaph#Gedenktafel für einen Verstorbenen, meist in oder an einer Kirche.#Kirche#epitaph
Erbpacht#Pacht, die auf die Erben überging; der Pächter zahlte einen jährlichen Pachtzins.#Recht#hereditary lease
Erbteilung#Die Aufteilung eines Nachlasses unter den Erben.#Recht#partition of an estate
Erbuntertäniger#Bauer, der mit seiner Familie an das Gut gebunden und dem Gutsherrn zu Diensten verpflichtet war; vor allem östlich der Elbe bis zur Bauernbefreiung.#Stand#hereditary serf
Erbuntertänigkeit#Die erbliche Bindung der Bauern an ein Gut und seinen Herrn, vor allem östlich der Elbe; in Preußen durch das Oktoberedikt von 1807 aufgehoben, wirksam 1810.#Recht#hereditary serfdom
Erbzins#Zins für ein Gut, das vererbt werden konnte, solange der Zins gezahlt wurde.#Recht#quitrent
Estomihi#Der Sonntag vor Aschermittwoch, 49 Tage vor Ostern; auch Quinquagesimae.#Kalender#Quinquagesima
et ux.#Et uxor: und seine Ehefrau.#Abkürzung#and wife
ev.#Evangelisch.#Abkürzung#Protestant
ex illegitimo thoro#Aus unrechtmäßigem Ehebett: unehelich geboren; auch ex thoro illegitimo.#Latein#born out of wedlock
ex legitimo thoro#Aus rechtmäßigem Ehebett: ehelich geboren; auch ex thoro legitimo.#Latein#born in wedlock
ex senio#An Altersschwäche.#Latein#of old age
Exaudi#Der sechste Sonntag nach Ostern, der Sonntag vor Pfingsten, 42 Tage nach Ostern.#Kalender#Sunday after Ascension
Exsurge#Der Sonntag Sexagesimae, 56 Tage vor Ostern, benannt nach dem Anfang seines Introitus „Exsurge, quare obdormis, Domine“.#Kalender#Sexagesima
extrema unctio#Die Letzte Ölung, die Krankensalbung vor dem Tod.#Latein#extreme unction
Exulant#Evangelischer Glaubensflüchtling, vor allem aus Österreich und Böhmen im 17. Jahrhundert; viele ließen sich in Franken, Sachsen und anderen evangelischen Gebieten nieder, deren Kirchenbücher sie als Exulanten bezeichnen.#Stand#Protestant religious exile
faber#Schmied; mit Zusatz auch andere Handwerker, z. B. faber lignarius: Zimmermann.#Latein#smith
faber lignarius#Zimmermann.#Latein#carpenter
Fähnrich#Ursprünglich der Träger der Fahne einer Kompanie, später ein Offiziersanwärter.#Beruf#ensign
Fahrnis#Die bewegliche Habe, z. B. Hausrat, Vieh, Vorräte und Geräte; auch fahrende Habe. In Inventaren, Eheverträgen und Teilungen ein fester Abschnitt, im Gegensatz zur Liegenschaft (Grund und Boden mit den Gebäuden).#Recht#movables, chattels
Familienregister#In Württemberg das vom Pfarrer geführte Buch, in dem jede Familie mit Eltern, Kindern und ihren Daten auf einem Blatt steht; seit 1808 geführt und dort die wichtigste Quelle.#Kirche#family register
famula#Magd, Dienerin.#Latein#maid
famulus#Knecht, Diener.#Latein#servant
Färber#Färbte Garne, Tuche und Leinen.#Beruf#dyer
Fassbinder#Fassmacher, besonders im Süden Deutschlands und in Österreich gebräuchlicher Name für den Böttcher.#Beruf#cooper
Fastnacht#Der Vorabend der Fastenzeit: der Dienstag vor Aschermittwoch, 47 Tage vor Ostern, und die Tage davor; auch Fasching oder Karneval.<br>Einträge besonders im Südwesten und in der Schweiz datieren auch nach der alten Fastnacht (Bauernfastnacht): das ist der Sonntag Invocavit, 42 Tage vor Ostern.#Kalender#Shrove Tuesday; carnival
Faulfieber#Schweres Fieber mit Zeichen des Verfalls, lateinisch febris putrida; meist ein Typhus (Fleckfieber oder Bauchtyphus). Eine häufige Todesursache.#Krankheit#putrid fever
febris#Fieber.#Latein#fever
Februarii#Des Februars, Genitiv von Februarius; in Datumsangaben, z. B. die 12. Februarii: am 12. Februar.#Latein#February
Februarius#Februar; in Datumsangaben Februarii: des Februars.#Latein#February
Feldhüter#Bewachte die Felder und Fluren einer Gemeinde gegen Diebstahl und Schaden; auch Flurschütz genannt.#Beruf#field guard
Feldscher#Wundarzt beim Militär, der Verwundete versorgte.#Beruf#army surgeon
Feldwebel#Unteroffizier, der für den inneren Dienst einer Kompanie verantwortlich war.#Beruf#sergeant
feria#Wochentag: feria secunda ist der Montag, tertia der Dienstag, quarta der Mittwoch, quinta der Donnerstag, sexta der Freitag.#Latein#weekday
figulus#Töpfer.#Latein#potter
fil.#Filius oder filia: Sohn oder Tochter.#Abkürzung#son, daughter
filia#Tochter; Genitiv und Mehrzahl filiae: der Tochter, die Töchter.#Latein#daughter
filiae#Der Tochter (Genitiv von filia); als Mehrzahl Töchter. Siehe filia.#Latein#daughter's; daughters
Filiale#Tochterkirche, die zu einer Pfarrkirche gehört und von deren Pfarrer versorgt wird.#Kirche#chapel of ease
filiam#Die Tochter (Akkusativ von filia), z. B. baptizavi filiam: ich habe die Tochter getauft. Siehe filia.#Latein#daughter
filii#Des Sohnes (Genitiv von filius); als Mehrzahl Söhne, oft auch Kinder überhaupt. Siehe filius.#Latein#son's; sons, children
filiis#Den Söhnen, den Kindern, auch den Töchtern (Dativ und Ablativ Mehrzahl von filius und filia), z. B. cum filiis: mit den Kindern.#Latein#(to, with) the sons, children
filio#Dem Sohn, durch den Sohn (Dativ und Ablativ von filius). Siehe filius.#Latein#(to, by) the son
filium#Den Sohn (Akkusativ von filius), z. B. baptizavi filium: ich habe den Sohn getauft. Siehe filius.#Latein#son
filius#Sohn; Genitiv filii: des Sohnes. Die Mehrzahl filii heißt Söhne, oft auch Kinder überhaupt.#Latein#son
Findelkind#Ausgesetztes Kind, dessen Eltern unbekannt sind.#Recht#foundling
Firmung#In der katholischen Kirche das Sakrament der Stärkung im Glauben, gespendet vom Bischof.#Kirche#confirmation
Fischer#Lebte vom Fischfang in Flüssen, Seen oder auf dem Meer.#Beruf#fisherman
fl.#Florenus: Gulden.#Abkürzung#florin
Fleischer#Schlachtete Vieh und verkaufte das Fleisch.<br>Je nach Gegend auch Fleischhauer, Metzger oder Schlachter genannt.#Beruf#butcher
Fleischhauer#Name für den Fleischer besonders in Österreich.#Beruf#butcher
Flößer#Beförderte Holz auf Flüssen, zu Flößen gebunden oder lose getriftet.#Beruf#raftsman
Flur#Das landwirtschaftlich genutzte Land einer Gemeinde; auch ein benannter Teil davon.#Recht#field
Flurbuch#Verzeichnis der Grundstücke einer Gemarkung mit ihren Besitzern.#Recht#terrier
fol.#Folio: Blatt. Bei Handschriften werden oft Blätter statt Seiten gezählt, mit r (recto, Vorderseite) und v (verso, Rückseite).#Abkürzung#folio
Förster#Beaufsichtigte und bewirtschaftete einen Wald im Auftrag des Waldeigentümers.#Beruf#forester
Fraisen#Krämpfe, besonders bei kleinen Kindern; süddeutscher und österreichischer Name für die Gichter, siehe dort.#Krankheit#convulsions
frater#Bruder; auch Ordensbruder.#Latein#brother
Friesel#Fieber mit einem Ausschlag aus kleinen Bläschen, lateinisch febris miliaris; auch Frieselfieber. Im 18. Jahrhundert eine häufige Todesursache in den Sterbebüchern.#Krankheit#miliary fever
Frieselfieber#Fieber mit Bläschenausschlag; siehe Friesel.#Krankheit#miliary fever
Fron#Pflichtarbeit für den Herrn, ohne oder mit geringem Lohn; auch Frondienst.#Recht#corvée
Fronleichnam#Katholisches Fest am Donnerstag nach Trinitatis, 60 Tage nach Ostern.#Kalender#Corpus Christi
Fuhrmann#Beförderte Waren mit Pferdewagen über Land.#Beruf#carter
Fuß#Längenmaß, nach Land verschieden; der in Preußen geltende rheinländische Fuß maß etwa 31,4 Zentimeter.#Maß#foot
Gallus#Der Tag des heiligen Gallus am 16. Oktober.#Kalender#St Gall's Day
Gant#Konkurs und Zwangsversteigerung des Vermögens eines Schuldners; vergantet: in Konkurs geraten. Bezeichnung vor allem in Süddeutschland und der Schweiz.#Recht#bankruptcy; forced sale
Gärtner#Neben dem heutigen Sinn in Schlesien, Sachsen und Böhmen auch ein Kleinbauer mit Haus, Garten und wenig Land, oft zu Diensten auf dem Gut verpflichtet.#Beruf#gardener
Gastwirt#Betrieb eine Gastwirtschaft mit Ausschank und oft mit Beherbergung.#Beruf#innkeeper
Gde.#Gemeinde.#Abkürzung#municipality
geb.#Geboren; vor einem Familiennamen: geborene, also der Mädchenname einer Frau.#Abkürzung#born, née
Geburtsbrief#Bescheinigung über die eheliche und ehrliche Geburt, die man z. B. für die Aufnahme in eine Zunft brauchte.#Recht#certificate of birth
Gemarkung#Das gesamte Gebiet einer Gemeinde mit Flur, Wald und Ort.#Recht#
Gemeinheitsteilung#Die Aufteilung des gemeinsam genutzten Landes (Gemeinheiten) unter den Berechtigten.#Recht#division of commons
gemelli#Zwillinge; ein Zwilling heißt gemellus oder gemella.#Latein#twins
gener#Schwiegersohn.#Latein#son-in-law
Georg#Der Tag des heiligen Georg am 23. April; in alten Quellen meist Georgi, siehe dort.#Kalender#St George's Day
Georgi#Der Tag des heiligen Georg am 23. April; ein alter Termin für Zinsen und Dienstwechsel. Auch Georg oder Georgii.#Kalender#St George's Day
Georgii#Der Tag des heiligen Georg am 23. April; siehe Georgi.#Kalender#St George's Day
Gerber#Machte Tierhäute durch Gerben zu haltbarem Leder. Man unterschied Lohgerber und Weißgerber.#Beruf#tanner
Gerechtsame#Ein Recht, das an einem Grundstück oder Haus hing, z. B. das Recht zu brauen, zu backen oder auszuschenken; auch Gerechtigkeit.#Recht#privilege
Gerichtsschreiber#Führte die Protokolle und Bücher eines Gerichts.#Beruf#clerk of the court
gesch.#Geschieden.#Abkürzung#divorced
Geschwisterkind#Kind eines Geschwisters der Eltern, also Cousin oder Cousine.#Verwandtschaft#cousin
Geselle#Handwerker nach der Lehre, der noch nicht Meister war; meist mehrere Jahre auf Wanderschaft.#Beruf#journeyman
Gesinde#Die Knechte und Mägde eines Hauses oder Hofes zusammen.#Stand#servants
gest.#Gestorben.#Abkürzung#died
get.#Getauft.#Abkürzung#baptized
getauft#Durch die Taufe in die Kirche aufgenommen, z. B. ein Söhnlein getauft; auch getaufft geschrieben. Abgekürzt get., lateinisch baptizatus.#Kirche#baptized
Gevatter#Taufpate; auch der Pate im Verhältnis zu den Eltern des Kindes. Später allgemein ein vertrauter Bekannter.#Verwandtschaft#godfather
Gevatterbrief#Schreiben, mit dem Eltern jemanden baten, Pate ihres Kindes zu werden.#Kirche#
Gevatterin#Taufpatin; auch die Patin im Verhältnis zu den Eltern des Kindes.#Verwandtschaft#godmother
ggr.#Guter Groschen: der 24. Teil eines Talers, zu 12 Pfennig.#Abkürzung#good groschen
Gichter#Krämpfe, besonders bei Säuglingen und Kleinkindern; eine der häufigsten Todesursachen kleiner Kinder in den Sterbebüchern. Süddeutsch und österreichisch auch Fraisen.#Krankheit#convulsions
Glaser#Schnitt und setzte Fensterglas ein.#Beruf#glazier
Glockengießer#Goss Kirchenglocken aus Bronze.#Beruf#bellfounder
Glöckner#Läutete die Kirchenglocken; oft zugleich Küster.#Beruf#bell ringer
Goldschmied#Fertigte Schmuck und Geräte aus Gold und Silber.#Beruf#goldsmith
gr.#Groschen; welcher Groschen gemeint ist, zeigen Ort und Zeit.#Abkürzung#groschen
Gregorianischer Kalender#Der 1582 von Papst Gregor XIII. eingeführte Kalender; die katholischen Gebiete Deutschlands übernahmen ihn meist 1583 bis 1585, die meisten evangelischen 1700 (Ausnahmen, z. B. das Herzogtum Preußen schon 1610).<br>Ostern berechneten die evangelischen Gebiete bis 1775 nach eigener Regel, sodass es z. B. 1724 eine Woche vor dem katholischen lag.#Kalender#Gregorian calendar
Gregorius#Der Tag des heiligen Papstes Gregor des Großen am 12. März; auch Gregorii.#Kalender#St Gregory's Day
Grenadier#Fußsoldat, ursprünglich zum Werfen von Handgranaten ausgebildet; später Soldat einer Elitetruppe der Infanterie.#Beruf#grenadier
Gros#Zählmaß: 12 Dutzend, also 144 Stück.#Maß#gross
Groschen#Silbermünze, deren Wert nach Zeit und Land verschieden war, z. B. der Gute Groschen oder der Silbergroschen.#Münze#groschen
Großer Zehnt#Zehnt vom Getreide; auch Kornzehnt.#Recht#great tithe
großjährig#Volljährig, mündig; lateinisch majorennis, das Gegenteil minorennis (minderjährig).<br>Das Alter war nach Recht und Land verschieden: im römischen (gemeinen) Recht 25 Jahre, im preußischen Allgemeinen Landrecht 24, unter dem Code civil 21; im ganzen Deutschen Reich galten 21 Jahre durch das Reichsgesetz von 1875.#Recht#of age
Großoheim#Bruder eines Großelternteils, Großonkel.#Verwandtschaft#great-uncle
Grundbuch#Amtliches Verzeichnis der Grundstücke mit ihren Eigentümern und Belastungen.#Recht#land register
Grundherr#Eigentümer von Land, das er an Bauern zur Nutzung ausgab, die ihm dafür Abgaben und Dienste schuldeten.#Stand#landlord
Grundherrschaft#Herrschaft über Land und die darauf lebenden Bauern, die dem Grundherrn Abgaben und Dienste schuldeten.#Recht#manorial system
Gründonnerstag#Der Donnerstag vor Ostern.#Kalender#Maundy Thursday
Grundzins#Jährliche Abgabe des Bauern an den Grundherrn für die Nutzung des Landes.#Recht#ground rent
Gulden#Münze und Rechnungseinheit, ursprünglich aus Gold, später aus Silber; in Süddeutschland galt der Gulden 60 Kreuzer.#Münze#florin
Gülte#Feste jährliche Abgabe in Geld oder Naturalien, die auf einem Grundstück lag; Bezeichnung vor allem im Süden Deutschlands, auch Gült.#Recht#ground rent
Gürtler#Fertigte Gürtel, Schnallen, Beschläge und kleine Waren aus Messing und anderen Metallen.#Beruf#girdler
Gutsherr#Besitzer eines Gutes, der zugleich Herr über die Bauern und Landarbeiter seines Gutsbezirks war.#Stand#lord of the manor
Gutsherrschaft#Form der Herrschaft östlich der Elbe, bei der der Gutsherr ein großes Gut selbst bewirtschaftete und die Bauern ihm Dienste leisteten.#Recht#demesne lordship
h. a.#Huius anni: dieses Jahres.#Abkürzung#of this year
h. l.#Huius loci: dieses Ortes, von hier.#Abkürzung#of this place
h. m.#Huius mensis: dieses Monats.#Abkürzung#of this month
Häcker#Winzer; Name in Franken, siehe Winzer.#Beruf#vine-dresser
Hafner#Im Süden Deutschlands, in Österreich und der Schweiz der Töpfer, der auch Kachelöfen baute.#Beruf#potter
Halbbruder#Bruder, mit dem man nur einen Elternteil gemeinsam hat; entsprechend Halbschwester.#Verwandtschaft#half-brother
Halbhufner#Bauer, der eine halbe Hufe besaß.#Stand#
Handdienst#Frondienst mit der eigenen Arbeitskraft, ohne Zugtiere.#Recht#manual service
Handelsmann#Händler, Kaufmann; oft für einen Kaufmann ohne eigenes Ladengeschäft.#Beruf#merchant
Handlohn#Abgabe an den Grundherrn, wenn ein Gut an einen neuen Besitzer überging; süddeutscher Name für das Laudemium, siehe dort.#Recht#entry fine
Hauer#Bergmann, der das Gestein oder Erz vor Ort abbaute.<br>In Österreich auch der Winzer (Weinhauer).#Beruf#hewer; vine-dresser (Austria)
Hausfrau#In alten Quellen die Ehefrau, die Herrin des Hauses.#Verwandtschaft#wife
Hausierer#Zog mit seinen Waren von Haus zu Haus und von Ort zu Ort.#Beruf#pedlar
Häusler#Besitzer eines Hauses mit keinem oder sehr wenig Land, der als Tagelöhner, Handwerker oder Heimarbeiter lebte.<br>Je nach Gegend auch Kätner, Kötter, Büdner oder Gärtner genannt.#Stand#cottager
Hausmarke#Zeichen eines Hauses oder einer Familie, mit dem Besitz gekennzeichnet und Urkunden unterzeichnet wurden.#Genealogie#house mark
Haustaufe#Taufe im Haus statt in der Kirche.#Kirche#private baptism
Hebamme#Half Frauen bei der Geburt; nahm häufig die Nottaufe vor.#Beruf#midwife
hebdomadarum#Der Wochen: im Alter von … Wochen, z. B. 5 hebdomadarum: 5 Wochen alt. Genitiv Mehrzahl von hebdomada, Woche; von hebdomas lautet er hebdomadum, das ebenfalls vorkommt.#Latein#(aged) … weeks
Heimatrecht#Das Recht, in einer Gemeinde zu wohnen und im Fall der Armut von ihr unterstützt zu werden.#Recht#right of domicile
Heiratsgut#Mitgift: das Vermögen, das eine Braut mit in die Ehe brachte.#Recht#dowry
Heiratskonsens#Erlaubnis zur Heirat, die z. B. Soldaten, Leibeigene oder Arme von ihrer Obrigkeit brauchten.#Recht#marriage permit; official consent to marry
Heller#Kleine Münze, meist ein halber Pfennig wert; nach der Stadt Hall benannt.#Münze#heller
Henker#Vollstreckte Todes- und Körperstrafen. Der Beruf galt als unehrlich.<br>Auch Scharfrichter oder Nachrichter genannt.#Beruf#executioner
Herdsteuer#Steuer, die nach der Zahl der Herdstellen erhoben wurde; auch Rauchsteuer.#Recht#hearth tax
heri#Gestern.#Latein#yesterday
Heuerling#In Westfalen und im westlichen Niedersachsen ein landloser Landarbeiter, der von einem Bauern ein kleines Haus mit etwas Land pachtete und dafür auf dessen Hof arbeiten musste.#Stand#
hinterl.#Hinterlassen, z. B. hinterl. Witwe: die Witwe eines Verstorbenen.#Abkürzung#surviving
hinterlassen#Von einem Verstorbenen zurückgelassen: die hinterlassene Witwe, die hinterlassenen Kinder; abgekürzt hinterl. Gleichbedeutend mit nachgelassen.#Genealogie#surviving; left behind
Hintersasse#Bauer, der ein Gut von einem Grundherrn zu abhängigem Recht besaß; in Städten auch ein Einwohner ohne volles Bürgerrecht. Bedeutung je nach Gegend verschieden.#Stand#
Hirte#Hütete das Vieh einer Gemeinde oder eines Hofes, etwa Kühe, Schweine, Schafe oder Gänse.#Beruf#herdsman
hitzig#In Krankheitsnamen: fieberhaft, akut, z. B. am hitzigen Fieber gestorben; siehe hitziges Fieber.#Krankheit#acute, feverish
hitziges Fieber#Akutes hohes Fieber, oft ein Typhus oder eine Lungenentzündung; auch hitzige Krankheit. Eine sehr häufige Todesursache in den Sterbebüchern.#Krankheit#acute fever
hochedelgeboren#Ehrendes Beiwort vor Namen, höher als wohledel, unter den Beiwörtern des Adels; siehe ehrsam.#Genealogie#
hodie#Heute.#Latein#today
Hof#Bauernstelle mit Haus, Wirtschaftsgebäuden und dem dazugehörigen Land.#Recht#farm
Hofname#Name eines Hofes, der auf den jeweiligen Besitzer übergeht und oft neben dem Familiennamen oder an seiner Stelle steht; auch Hausname. In Kirchenbüchern oft mit genannt, dictus oder vulgo angeschlossen.#Genealogie#farm name
Holzhauer#Fällte Bäume und machte Brenn- und Bauholz.#Beruf#woodcutter
honestus#Ehrbar; von einer Frau honesta. Ehrende Beifügung vor Namen.#Latein#honourable
hora#Stunde.#Latein#hour
Hr.#Herr.#Abkürzung#Mr
Hufe#Das Land, von dem eine Bauernfamilie leben konnte, als Maß für Besitz und Abgaben. Ihre Größe schwankte nach Gegend und Boden stark.#Recht#hide
Hufner#Bauer, der eine volle Hufe Land besaß, also ein Vollbauer; Bezeichnung vor allem in Norddeutschland, auch Hüfner. Kleinere Stellen hießen Halbhufner oder Viertelhufner.#Stand#
Hufschmied#Schmied, der Pferde beschlug.#Beruf#farrier
huius loci#Dieses Ortes, von hier.#Latein#of this place
Husar#Soldat der leichten Kavallerie.#Beruf#hussar
Hutmacher#Stellte Hüte aus Filz oder Stroh her.#Beruf#hatter
Hutung#Weideland, auf dem das Vieh gehütet wurde; auch das Recht, dort weiden zu lassen (Hutrecht).#Recht#pasture
hydrops#Wassersucht.#Latein#dropsy
Hypothek#Pfandrecht an einem Grundstück zur Sicherung einer Schuld.#Recht#mortgage
Ianuarii#Des Januars, Genitiv von Ianuarius; in Datumsangaben, z. B. die 12. Ianuarii: am 12. Januar.#Latein#January
Ianuarius#Januar; in Datumsangaben Ianuarii (auch Januarii): des Januars.#Latein#January
ib.#Ibidem: ebenda.#Abkürzung#ibid.
ibidem#Ebenda, am selben Ort.#Latein#in the same place
illeg.#Illegitimus: unehelich.#Abkürzung#illegitimate
illegitimus#Unehelich geboren; von einem Mädchen illegitima.#Latein#illegitimate
impedimentum#Hindernis, besonders das Ehehindernis, z. B. nahe Verwandtschaft oder eine bestehende Ehe; nullo detecto impedimento: da kein Hindernis gefunden wurde.#Latein#impediment
in partu#Bei der Geburt, z. B. in partu mortua: bei der Geburt gestorben.#Latein#in childbirth
in puerperio#Im Wochenbett, z. B. mortua in puerperio: im Wochenbett gestorben.#Latein#in childbed
incola#Einwohner.#Latein#inhabitant
infans#Kleines Kind, das noch nicht sprechen kann; in Kirchenbüchern meist ein Kind unter sieben Jahren.#Latein#infant
infantem#Das Kind (Akkusativ von infans), z. B. baptizavi infantem: ich habe das Kind getauft. Siehe infans.#Latein#infant
infantis#Des Kindes (Genitiv von infans), z. B. parentes infantis: die Eltern des Kindes. Siehe infans.#Latein#of the infant
infra octavam#Innerhalb der Oktav, in der Woche nach einem Fest, z. B. Dominica infra octavam: der Sonntag in dieser Woche.#Latein#within the octave
inquilinus#Einwohner ohne eigenes Haus, Mieter, Hausgenosse.#Latein#lodger
Instmann#Landarbeiter auf einem Gut in Ost- und Westpreußen, Pommern oder Schleswig-Holstein, der mit seiner Familie eine Wohnung und etwas Land erhielt und dafür arbeiten musste; Mehrzahl Insten.#Stand#
Invalide#Durch Verwundung oder Krankheit dienstunfähig gewordener Soldat.#Beruf#invalid soldier
Inventar#Verzeichnis aller Sachen eines Haushalts oder Nachlasses, oft mit Schätzwerten; für Familienforscher eine reiche Quelle.#Recht#inventory
Invocavit#Der erste Sonntag der Fastenzeit, 42 Tage vor Ostern; in katholischen Kirchenbüchern Dominica I Quadragesimae.#Kalender#first Sunday in Lent
Inwohner#Einwohner ohne eigenes Haus, der bei einem anderen zur Miete wohnte; auch Einlieger genannt.#Stand#lodger
isr.#Israelitisch, also jüdisch.#Abkürzung#Jewish
Iudaeus#Jude; auch Judaeus geschrieben.#Latein#Jew
iudex#Richter.#Latein#judge
Iulii#Des Juli, Genitiv von Iulius; in Datumsangaben, z. B. die 12. Iulii: am 12. Juli.#Latein#July
Iulius#Juli; in Datumsangaben Iulii (auch Julii): des Juli.#Latein#July
Iunii#Des Juni, Genitiv von Iunius; in Datumsangaben, z. B. die 12. Iunii: am 12. Juni.#Latein#June
iunior#Der Jüngere; auch junior geschrieben.#Latein#younger
Iunius#Juni; in Datumsangaben Iunii (auch Junii): des Juni.#Latein#June
iuvenis#Junger Mann; in Traueinträgen meist der ledige Bräutigam, Junggeselle.#Latein#young man
Jacobi#Der Tag des Apostels Jakobus des Älteren am 25. Juli; auch Jakobi geschrieben.#Kalender#St James's Day
Jäger#Übte die Jagd aus, meist im Dienst eines Jagdherrn; oft zugleich Aufseher über ein Revier.#Beruf#huntsman
Jahrgedächtnis#Jährliche Messe zum Todestag eines Verstorbenen.#Kirche#anniversary mass
Jähtaufe#Ältere Bezeichnung für die Nottaufe.#Kirche#emergency baptism
Jakobi#Der Tag des Apostels Jakobus des Älteren am 25. Juli; auch Jacobi geschrieben.#Kalender#St James's Day
Januarii#Des Januars; die Schreibung mit J von Ianuarii, siehe dort.#Latein#January
Jgfr.#Jungfrau, Jungfer: ledige Frau.#Abkürzung#maiden
Jgs.#Junggeselle: lediger Mann.#Abkürzung#bachelor
Joch#Flächenmaß, besonders in Österreich und Süddeutschland, ursprünglich das Land, das ein Gespann Ochsen an einem Tag pflügen konnte.#Maß#
Johannes der Täufer#Der Tag der Geburt Johannes des Täufers am 24. Juni, meist kurz Johannis; siehe dort.#Kalender#Midsummer Day
Johannes Evangelist#Der Tag des Apostels und Evangelisten Johannes am 27. Dezember, der dritte Weihnachtstag.#Kalender#St John the Evangelist's Day
Johannis#Der Tag Johannes des Täufers am 24. Juni. Nicht zu verwechseln mit Johannis Enthauptung am 29. August und mit Johannes Evangelist am 27. Dezember.#Kalender#Midsummer Day
Johannis der Täufer#Der Tag der Geburt Johannes des Täufers am 24. Juni, meist kurz Johannis; siehe dort.#Kalender#Midsummer Day
Jubilate#Der dritte Sonntag nach Ostern, 21 Tage nach Ostern.#Kalender#third Sunday after Easter
Judica#Der fünfte Sonntag der Fastenzeit, 14 Tage vor Ostern; in katholischen Kirchenbüchern Dominica Passionis.#Kalender#Passion Sunday
Julianischer Kalender#Der Kalender mit einem Schalttag in jedem vierten Jahr, der vor dem gregorianischen galt. Er lag hinter dem gregorianischen zurück: ab 1582 zehn Tage, ab dem 1. März 1700 (gregorianisch; julianisch der 19. Februar) elf, ab dem 1. März 1800 (julianisch der 18. Februar) zwölf und ab dem 1. März 1900 (julianisch der 17. Februar) dreizehn Tage.#Kalender#Julian calendar
Julii#Des Juli; die Schreibung mit J von Iulii, siehe dort.#Latein#July
jun.#Junior: der Jüngere.#Abkürzung#junior
Jungfer#Unverheiratete junge Frau; in Traueinträgen die ledige Braut. Auch Jungfrau.#Verwandtschaft#maiden
Junggeselle#Unverheirateter junger Mann; in Traueinträgen der ledige Bräutigam. Ursprünglich auch ein junger Handwerksgeselle.#Verwandtschaft#bachelor
Junii#Des Juni; die Schreibung mit J von Iunii, siehe dort.#Latein#June
Junker#Ursprünglich der junge Herr, Sohn eines Adligen; später vor allem ein adliger Gutsbesitzer östlich der Elbe.#Stand#squire
Kämmerer#Verwaltete die Kasse und das Vermögen einer Stadt.#Beruf#chamberlain
Kammmacher#Stellte Kämme aus Horn, Bein oder Holz her.#Beruf#combmaker
Kanonier#Soldat der Artillerie, der ein Geschütz bediente.#Beruf#gunner
Kanton#In Preußen der Bezirk, aus dem ein Regiment seine Rekruten zog (Kantonsystem).<br>In den Gebieten unter französischer Verwaltung (linkes Rheinufer ab 1798, Großherzogtum Berg, Königreich Westphalen) ein Verwaltungs- und Friedensgerichtsbezirk; in der Schweiz ein Gliedstaat.#Recht#canton
Kantor#Leitete den Kirchengesang und den Kirchenchor; oft zugleich Lehrer an der Schule des Ortes.#Beruf#cantor
Kaplan#Hilfsgeistlicher eines katholischen Pfarrers.#Beruf#chaplain
Karfreitag#Der Freitag vor Ostern, Tag der Kreuzigung Jesu.#Kalender#Good Friday
Kärrner#Beförderte Waren mit einem Karren; ein kleiner Fuhrmann.#Beruf#carter
Karsamstag#Der Samstag vor Ostern, Tag der Grabesruhe Jesu; lateinisch Sabbatum Sanctum.#Kalender#Holy Saturday
Kataster#Amtliches Verzeichnis der Grundstücke mit Lage, Größe und Nutzung, ursprünglich für die Grundsteuer angelegt.#Recht#cadastre
kath.#Katholisch.#Abkürzung#Catholic
Katharina#Der Tag der heiligen Katharina von Alexandrien am 25. November; auch Catharina.#Kalender#St Catherine's Day
Kätner#In Norddeutschland der Besitzer einer Kate, eines kleinen Hauses mit wenig Land; auch Kätener oder Kötner.#Stand#cottager
Kattundrucker#Bedruckte Baumwollstoffe (Kattun) mit farbigen Mustern.#Beruf#calico printer
Kaufbrief#Urkunde über einen Kauf, besonders über den Kauf von Grundstücken.#Recht#deed of sale
Kaufmann#Handelte mit Waren, im Groß- oder Kleinhandel.#Beruf#merchant
KB#Kirchenbuch.#Abkürzung#parish register
Kekule-Nummer#Zählung in der Ahnentafel: der Proband hat die 1, der Vater einer Person mit der Nummer n die 2n, die Mutter die 2n + 1.#Genealogie#Ahnentafel number
Kellner#Früher der Verwalter der Einkünfte, Vorräte und Keller eines Klosters oder einer Herrschaft. Erst später der Bedienende in einer Gaststätte.#Beruf#cellarer
Kesselflicker#Zog umher und flickte Kessel, Töpfe und Pfannen.#Beruf#tinker
Kindbetterin#Wöchnerin, Frau im Kindbett; „im Kindbett gestorben“ ist ein häufiger Vermerk im Sterbebuch.#Kirche#woman in childbed
Kindbettfieber#Fieberhafte Infektion nach einer Geburt, bis ins 19. Jahrhundert eine häufige Todesursache junger Mütter.#Krankheit#puerperal fever
Kirchenältester#Gewähltes Mitglied der Gemeindeleitung in der evangelischen Kirche.#Kirche#elder
Kirchenbuch#Buch, in das der Pfarrer Taufen, Trauungen und Begräbnisse seiner Pfarrei eintrug; vor der Einführung der Standesämter die wichtigste Quelle der Familienforschung.#Kirche#parish register
Kirchenbuchduplikat#Zweitschrift eines Kirchenbuchs, die der Pfarrer auf staatliche Anordnung führte und bei einer Behörde abgab; oft die einzige erhaltene Überlieferung, wenn das Original verloren ging.#Kirche#duplicate parish register
Kirchenbuße#Öffentliche Buße vor der Gemeinde, die z. B. Eltern eines unehelichen Kindes leisten mussten.#Kirche#church penance
Kirchspiel#Der Bezirk einer Pfarrkirche mit allen Orten und Menschen, die zu ihr gehören; die Pfarrei.#Kirche#parish
Kirchweih#Jährliches Fest zur Erinnerung an die Weihe der Kirche eines Ortes; auch Kirmes, Kirchtag oder Kerwe.#Kirche#church dedication festival; kermis
Klafter#Längenmaß nach der Spannweite der ausgebreiteten Arme; auch ein Raummaß für Brennholz. Die Größe war nach Gegend verschieden.#Maß#fathom; cord (of firewood)
Kleiner Zehnt#Zehnt von Obst, Gemüse und anderen kleineren Erträgen.#Recht#small tithe
Knecht#Dienstbote in der Landwirtschaft oder im Haushalt, der gegen Kost, Unterkunft und Lohn arbeitete. Nach Rang z. B. Großknecht und Kleinknecht.#Beruf#farmhand
Knopfmacher#Stellte Knöpfe her.#Beruf#buttonmaker
Kodizill#Nachtrag zu einem Testament.#Recht#codicil
Kognat#Blutsverwandter; im engeren Sinn ein Verwandter über eine weibliche Linie.#Verwandtschaft#cognate
Köhler#Stellte im Wald in Meilern Holzkohle her.#Beruf#charcoal burner
Kolon#In Westfalen der Bauer, der einen Hof unter einem Grundherrn innehatte (Colon); der Hof hieß Kolonat.#Stand#
Kommunikantenregister#Verzeichnis der Personen, die am Abendmahl teilnahmen.#Kirche#communicants' register
Konfirmation#In der evangelischen Kirche die Bestätigung der Taufe durch den jungen Menschen und seine Aufnahme in die Abendmahlsgemeinde.#Kirche#confirmation
Konskription#Die Erfassung der wehrpflichtigen Männer für den Militärdienst.#Recht#conscription
Kontribution#Kriegssteuer; auch eine Abgabe, die eine Besatzungsmacht erhob.#Recht#contribution
Kopfsteuer#Steuer, die jede Person in gleicher Höhe zahlte.#Recht#poll tax
Korbmacher#Flocht Körbe aus Weiden oder anderen Ruten.#Beruf#basketmaker
Korporal#Unteroffizier, der eine Korporalschaft führte, eine Abteilung von Soldaten einer Kompanie.#Beruf#corporal
Kossät#In Brandenburg, Pommern und Teilen Sachsens ein Kleinbauer mit weniger Land als ein Vollbauer, meist ohne eigenes Gespann; auch Kossäte oder Kossate.#Stand#smallholder
Kötter#In Westfalen und Niedersachsen der Besitzer einer kleinen Stelle (Kotten) mit wenig Land; auch Köter oder Kötner.#Stand#cottager
kr.#Kreuzer; auch xr. abgekürzt.#Abkürzung#kreuzer
Krämer#Kleinhändler mit einem Laden oder Stand, der Waren des täglichen Bedarfs verkaufte.#Beruf#shopkeeper
Kreuzauffindung#Fest der Auffindung des Kreuzes Christi am 3. Mai; lateinisch Inventio Crucis, auch Kreuzerfindung.#Kalender#Finding of the Holy Cross
Kreuzer#Kleine Münze Süddeutschlands und Österreichs, nach dem aufgeprägten Kreuz benannt; 60 Kreuzer ergaben einen Gulden.#Münze#kreuzer
Kreuzerhöhung#Fest der Erhöhung des Kreuzes Christi am 14. September; lateinisch Exaltatio Crucis.#Kalender#Holy Cross Day
Krüger#In Norddeutschland der Wirt eines Kruges, also einer Dorfschenke.#Beruf#innkeeper
Ksp.#Kirchspiel.#Abkürzung#parish
Küfer#Fassmacher, besonders im Südwesten gebräuchlicher Name für den Böttcher; oft zugleich Weinküfer, der den Wein im Keller pflegte.#Beruf#cooper
Kundschaft#Bescheinigung eines Meisters oder einer Zunft für einen wandernden Gesellen über seine Arbeit und sein Verhalten.#Recht#
Kupferschmied#Fertigte Kessel, Pfannen und Geräte aus Kupfer.#Beruf#coppersmith
Kürassier#Soldat der schweren Kavallerie, benannt nach dem Brustpanzer (Kürass).#Beruf#cuirassier
Kurator#Pfleger, der für bestimmte Angelegenheiten einer Person bestellt war, z. B. für Frauen vor Gericht oder Abwesende.#Recht#curator
Kürschner#Verarbeitete Pelze zu Kleidung und Futter.#Beruf#furrier
Küster#Kirchendiener, der die Kirche betreute, läutete und bei Gottesdiensten half; oft zugleich Lehrer.<br>Je nach Gegend auch Mesner, Messner, Sigrist oder Kirchner genannt.#Beruf#sexton
Kutscher#Lenkte Kutschen, im Dienst einer Herrschaft oder gewerblich.#Beruf#coachman
Laetare#Der vierte Sonntag der Fastenzeit, 21 Tage vor Ostern; in katholischen Kirchenbüchern Dominica IV Quadragesimae.#Kalender#fourth Sunday in Lent
Lagerbuch#Urbar: Verzeichnis der Güter, Rechte und Abgaben einer Herrschaft; Bezeichnung vor allem in Württemberg.#Recht#rent roll
Lakai#Diener in Livree am Hof oder in einem vornehmen Haus.#Beruf#footman
Landsknecht#Zu Fuß kämpfender Söldner des 15. und 16. Jahrhunderts.#Beruf#mercenary
lanio#Fleischer, Metzger.#Latein#butcher
lapicida#Steinmetz.#Latein#stonemason
Laudemium#Abgabe an den Grundherrn, wenn ein Gut an einen neuen Besitzer überging; auch Handlohn oder Ehrschatz genannt.#Recht#entry fine
Laurentius#Der Tag des heiligen Laurentius am 10. August.#Kalender#St Lawrence's Day
Lebküchner#Backte Lebkuchen, Honigkuchen und Pfefferkuchen; auch Lebzelter genannt.#Beruf#gingerbread baker
led.#Ledig.#Abkürzung#single
leg.#Legitimus: ehelich.#Abkürzung#legitimate
Legitimation#Die nachträgliche Anerkennung eines unehelichen Kindes als ehelich, meist durch die spätere Heirat der Eltern.#Recht#legitimation
legitimus#Ehelich geboren; von einem Mädchen legitima.#Latein#legitimate
Lehen#Land oder Recht, das ein Herr einem anderen zur Nutzung überließ, gegen Treue und Dienste; das Eigentum blieb beim Herrn.#Recht#fief
Lehnsherr#Herr, der ein Lehen vergab.#Stand#liege lord
Lehrbrief#Bescheinigung über eine abgeschlossene Lehre.#Recht#certificate of apprenticeship
Lehrer#Unterrichtete die Kinder; auf dem Dorf oft zugleich Küster oder Organist.#Beruf#teacher
Lehrling#Junge, der bei einem Meister ein Handwerk lernte; auch Lehrjunge oder Lehrknabe.#Beruf#apprentice
Leibeigener#Person, die persönlich an einen Herrn gebunden war: sie durfte ohne dessen Erlaubnis nicht wegziehen oder heiraten und schuldete ihm Dienste und Abgaben.#Stand#serf
Leibeigenschaft#Persönliche Abhängigkeit eines Menschen von einem Herrn, mit Diensten, Abgaben und Beschränkungen bei Wegzug und Heirat.#Recht#serfdom
Leibeserbe#Leiblicher Nachkomme als Erbe, im Unterschied zu anderen Erben.#Verwandtschaft#heir of the body
Leibgedinge#Auf Lebenszeit zugesicherte Versorgung, etwa das Altenteil eines Bauern oder das Witwengut einer Frau.#Recht#life estate; jointure; retirement portion
Leibrente#Lebenslange regelmäßige Zahlung an eine Person.#Recht#life annuity
Leibzucht#Altenteil, besonders in Westfalen und Niedersachsen; oft auch das Haus, in dem die Altenteiler wohnten.#Recht#retirement portion
Leichenpredigt#Predigt bei einer Beerdigung; gedruckt enthält sie oft einen ausführlichen Lebenslauf des Verstorbenen.#Kirche#funeral sermon
Leineweber#Webte Leinen aus Flachs- oder Hanfgarn.#Beruf#linen weaver
levans#Pate, wörtlich: der (das Kind) Hebende; von einer Frau ebenso levans.#Latein#sponsor
liber baptizatorum#Das Taufbuch.#Latein#baptismal register
liber copulatorum#Das Traubuch.#Latein#marriage register
liber defunctorum#Das Sterbe- oder Totenbuch; auch liber mortuorum.#Latein#burial register
Lichtmess#Mariä Lichtmess am 2. Februar, auch Mariä Reinigung, lateinisch Purificatio Mariae; auf dem Land ein wichtiger Termin für den Dienstwechsel des Gesindes und für Zahlungen.#Kalender#Candlemas
Lohgerber#Gerbte schwere Häute mit Lohe (zerkleinerter Baumrinde, meist von Eichen) zu festem Leder, z. B. für Sohlen und Sättel.#Beruf#tanner
Lot#Gewicht, meist der 32. Teil eines Pfundes; im Zollpfund ab 1858 der 30. Teil.#Maß#
Lucia#Der Tag der heiligen Lucia am 13. Dezember; nach ihm liegt der Quatember im Dezember.#Kalender#St Lucy's Day
ludimagister#Schulmeister, Lehrer.#Latein#schoolmaster
luth.#Lutherisch.#Abkürzung#Lutheran
lutheranus#Lutherisch.#Latein#Lutheran
Magd#Dienstbotin in der Landwirtschaft oder im Haushalt.#Beruf#maid
Maii#Des Mai, Genitiv von Maius; in Datumsangaben, z. B. die 12. Maii: am 12. Mai.#Latein#May
Maire#Französisch: Bürgermeister. In den Gebieten unter französischer Verwaltung (linkes Rheinufer, Großherzogtum Berg, Königreich Westphalen) der Vorsteher einer Gemeinde oder Bürgermeisterei (Mairie), der auch die Zivilstandsregister führte.#Beruf#mayor
Mairie#Amt und Bezirk eines Maire in der französischen Zeit, die Bürgermeisterei; siehe Maire.#Recht#mayoralty
Maius#Mai; in Datumsangaben Maii: des Mai.#Latein#May
Maji#Des Mai; die Schreibung mit j von Maii, siehe dort.#Latein#May
Majorat#Erbfolge, nach der der älteste Sohn oder Verwandte erbt; auch das so vererbte Gut.#Recht#primogeniture
majorennis#Großjährig, volljährig; das Gegenteil ist minorennis. Siehe großjährig.#Latein#of age
Malter#Hohlmaß für Getreide, ein Vielfaches des Scheffels; die Größe war nach Gegend sehr verschieden.#Maß#
Mandel#Zählmaß: 15 Stück; auch für Getreidegarben.#Maß#
mane#Morgens, am Morgen.#Latein#in the morning
Manumission#Die Freilassung aus der Leibeigenschaft durch einen Freibrief, meist gegen Zahlung; nötig z. B., um in eine andere Herrschaft zu heiraten oder auszuwandern. Auch Loslassung genannt.#Recht#manumission
marasmus senilis#Altersschwäche.#Latein#senility
Margaretha#Der Tag der heiligen Margaretha, in deutschen Kalendern am 13. Juli.<br>Im römischen Kalender von 1570 bis 1969 (und im heutigen römischen Martyrologium) am 20. Juli: in katholischen Kirchenbüchern, die dem römischen Messbuch folgen, kann daher auch der 20. Juli gemeint sein.#Kalender#St Margaret's Day
Mariä Empfängnis#Fest der Empfängnis Mariens am 8. Dezember; lateinisch Conceptio Mariae.#Kalender#Immaculate Conception
Mariä Geburt#Fest am 8. September.#Kalender#Nativity of Mary
Mariä Heimsuchung#Fest am 2. Juli, lateinisch Visitatio Mariae; im allgemeinen römischen Kalender seit 1969 am 31. Mai, im deutschen Sprachgebiet weiterhin am 2. Juli.#Kalender#Visitation
Mariä Himmelfahrt#Fest am 15. August.#Kalender#Assumption
Maria Magdalena#Der Tag der heiligen Maria Magdalena am 22. Juli.#Kalender#St Mary Magdalene's Day
Mariä Verkündigung#Fest am 25. März.#Kalender#Annunciation
maritus#Ehemann.#Latein#husband
Mark#Münze und Rechnungseinheit, z. B. die lübische Mark zu 16 Schilling; als Gewicht die Kölner Mark (etwa 234 g Silber); ab 1873 (allein gültig ab 1876) die Reichswährung zu 100 Pfennig.<br>Gemeinsam genutztes Land mehrerer Höfe oder Dörfer, vor allem Wald und Weide, in Westfalen und Niedersachsen; die Berechtigten hießen Markgenossen.<br>Auch ein Grenzland, z. B. die Mark Brandenburg.#Münze#mark (coin, weight); common; march
Markus#Der Tag des Evangelisten Markus am 25. April; auch Marci.#Kalender#St Mark's Day
Martii#Des März, Genitiv von Martius; in Datumsangaben, z. B. die 12. Martii: am 12. März.#Latein#March
Martini#Der Tag des heiligen Martin am 11. November; ein alter Termin für Zinsen, Pacht und Dienstwechsel.#Kalender#Martinmas
Martius#März; in Datumsangaben Martii: des März.#Latein#March
mater#Mutter.#Latein#mother
matertera#Tante mütterlicherseits, Schwester der Mutter.#Latein#maternal aunt
matricula#Das Kirchenbuch, Register; Mehrzahl matriculae.#Latein#register
matrimonium#Die Ehe; auch die Eheschließung.#Latein#marriage
matrina#Taufpatin.#Latein#godmother
Matthäus#Der Tag des Apostels und Evangelisten Matthäus am 21. September; auch Matthäi.#Kalender#St Matthew's Day
Matthias#Der Tag des Apostels Matthias am 24. Februar, in Schaltjahren früher am 25. Februar, weil der Schalttag vor dem 24. Februar eingeschoben wurde. Im allgemeinen römischen Kalender seit 1969 am 14. Mai, im deutschen Sprachgebiet weiterhin am 24. Februar.#Kalender#St Matthias's Day
Maurer#Errichtete Mauern und Gebäude aus Stein oder Ziegeln.#Beruf#mason
medicus#Arzt.#Latein#physician
Meier#Ursprünglich der Verwalter eines Herrenhofes, später vielfach ein Bauer, der einen Hof zu Meierrecht innehatte; Bedeutung je nach Gegend verschieden, besonders häufig in Niedersachsen und Westfalen.#Stand#
Meierrecht#Form der Pacht eines Bauernhofes, besonders in Niedersachsen, die im Laufe der Zeit erblich wurde.#Recht#
Meile#Längenmaß für Wege, nach Land verschieden; die preußische Meile maß etwa 7,5 Kilometer.#Maß#German mile (c. 7.5 km); league
Meister#Handwerker, der nach seinem Meisterstück als Meister in die Zunft aufgenommen war; durfte eine eigene Werkstatt führen und Lehrlinge ausbilden.#Beruf#master
Meisterstück#Arbeit, die ein Geselle zur Aufnahme als Meister anfertigen musste.#Recht#masterpiece
mendicus#Bettler.#Latein#beggar
mensis#Monat; mensis ist zugleich der Genitiv: des Monats, z. B. die 3. mensis Maii: am 3. Tag des Monats Mai. Im Ablativ mense: im Monat, z. B. eodem mense: im selben Monat.#Latein#month; of the month
mensium#Der Monate: im Alter von … Monaten, z. B. infans 3 mensium: ein Kind von 3 Monaten. Genitiv Mehrzahl von mensis.#Latein#(aged) … months
mercator#Kaufmann.#Latein#merchant
meridie#Mittags.#Latein#at noon
Mesner#Küster, besonders im Süden Deutschlands und in Österreich gebräuchlicher Name.#Beruf#sexton
Messerschmied#Stellte Messer und Klingen her.#Beruf#cutler
Metze#Hohlmaß für Getreide, nach Land sehr verschieden: in Preußen der 16. Teil eines Scheffels, etwa 3,4 Liter; in Bayern etwa 37 Liter, in Österreich etwa 61 Liter. Auch Metzen.<br>Auch der Teil des Getreides, den der Müller als Mahllohn einbehielt.#Maß#metze (grain measure); miller's toll
Metzger#Name für den Fleischer besonders im Süden und Westen Deutschlands.#Beruf#butcher
Michaelis#Der Tag des Erzengels Michael am 29. September; ein alter Termin für Zinsen, Pacht und Dienstwechsel.#Kalender#Michaelmas
miles#Soldat.#Latein#soldier
Minorat#Erbfolge, nach der der jüngste Sohn erbt; auch das so vererbte Gut.#Recht#ultimogeniture
minorennis#Minderjährig, noch nicht großjährig; siehe großjährig.#Latein#under age
Misericordias#Kurzform für Misericordias Domini, den zweiten Sonntag nach Ostern, 14 Tage nach Ostern.#Kalender#second Sunday after Easter
Misericordias Domini#Der zweite Sonntag nach Ostern, 14 Tage nach Ostern.#Kalender#second Sunday after Easter
Mitgift#Vermögen, das eine Braut mit in die Ehe brachte.#Recht#dowry
molitor#Müller.#Latein#miller
Morgen#Flächenmaß, ursprünglich das Land, das man an einem Vormittag mit einem Gespann pflügen konnte. Die Größe war von Land zu Land verschieden; der preußische Morgen maß etwa 0,255 Hektar.#Maß#morgen
Morgengabe#Geschenk des Ehemanns an seine Frau am Morgen nach der Hochzeit; diente auch ihrer Versorgung als Witwe.#Recht#morning gift
mors subitanea#Plötzlicher Tod.#Latein#sudden death
mortuus#Gestorben, tot; von einer Frau mortua.#Latein#dead
mortuus natus#Tot geboren; auch natus mortuus.#Latein#stillborn
Mr.#Meister: vor dem Namen eines Handwerksmeisters, z. B. Mr. Hans N., Bürger und Bäcker; nicht das englische Mister. Auch Mstr. abgekürzt.#Abkürzung#master (craftsman)
Mstr.#Meister.#Abkürzung#master
Mühlenbann#Pflicht der Bauern, ihr Getreide in einer bestimmten Mühle mahlen zu lassen; auch Mühlenzwang.#Recht#mill soke
Muhme#Ursprünglich die Schwester der Mutter, später allgemein eine ältere weibliche Verwandte, Tante oder Cousine; der Gebrauch schwankte je nach Gegend.#Verwandtschaft#aunt
Müller#Betrieb eine Mühle, meist eine Wasser- oder Windmühle, und mahlte Getreide.#Beruf#miller
Mündel#Person unter Vormundschaft, meist ein minderjähriges Waisenkind.#Recht#ward
murarius#Maurer.#Latein#mason
Musikant#Spielte gegen Lohn zu Festen und Tanz auf.#Beruf#musician
Musketier#Fußsoldat, ursprünglich mit der Muskete bewaffnet.#Beruf#musketeer
Mutterbruder#Bruder der Mutter, Onkel mütterlicherseits.#Verwandtschaft#maternal uncle
N. N.#Nomen nescio: der Name ist unbekannt.#Abkürzung#name unknown
n. St.#Neuer Stil: Datum nach dem gregorianischen Kalender.#Abkürzung#New Style
Nachfahrentafel#Aufstellung aller Nachkommen einer Person, über Söhne und Töchter.#Genealogie#descendant chart
nachgelassen#Hinterlassen: die nachgelassene Witwe, der nachgelassene Sohn eines Verstorbenen.#Genealogie#surviving; left behind
Nachkommen#Alle Kinder, Enkel und weiteren Abkömmlinge einer Person.#Verwandtschaft#descendants
Nachlass#Alles, was ein Verstorbener hinterlässt.#Recht#estate
Nachsteuer#Abgabe auf das Vermögen, das jemand beim Wegzug aus einem Herrschaftsgebiet mitnahm; auch Abzugsgeld. Ihre Einträge sind eine wichtige Spur von Auswanderern.#Recht#emigration tax
Nachtwächter#Ging nachts durch den Ort, achtete auf Feuer und Diebe und rief die Stunden aus.#Beruf#night watchman
Nadler#Stellte Nadeln, Haken und andere Waren aus Draht her.#Beruf#needlemaker
Nagelschmied#Schmiedete Nägel von Hand.#Beruf#nailsmith
NativitasDomini#Nativitas Domini, Christi Geburt: Weihnachten am 25. Dezember.<br>In der Sonntagsliste heißt so der letzte Sonntag des Jahres, wenn Weihnachten auf einen Sonntag fällt.#Kalender#Christmas Day
naturalis#Natürlich; bei einem Kind (filius naturalis) meist: unehelich geboren.#Latein#natural
natus#Geboren; von einem Mädchen nata.#Latein#born
nauta#Schiffer.#Latein#boatman
Neffe#Sohn eines Geschwisters.#Verwandtschaft#nephew
nepos#Enkel; im mittelalterlichen und späteren Latein auch Neffe. Der Zusammenhang muss entscheiden.#Latein#grandson
neptis#Enkelin; im späteren Latein auch Nichte.#Latein#granddaughter
Nervenfieber#Meist der Typhus, vor allem der Bauchtyphus.#Krankheit#typhoid or typhus fever; nervous fever
Neujahr#Der 1. Januar; zugleich das Fest der Beschneidung des Herrn (Circumcisio Domini).#Kalender#New Year's Day
Nichte#Tochter eines Geschwisters.#Verwandtschaft#niece
Nikolaus#Der Tag des heiligen Nikolaus von Myra am 6. Dezember; auch Nicolai.#Kalender#St Nicholas's Day
nobilis#Adlig, edel.#Latein#noble
nocte#In der Nacht.#Latein#at night
notarius#Notar, Schreiber.#Latein#notary
Nottaufe#Taufe bei Lebensgefahr des Kindes, oft gleich nach der Geburt von der Hebamme vorgenommen; auch Jähtaufe genannt.#Kirche#emergency baptism
November#November; in Datumsangaben Novembris, oft abgekürzt 9bris.#Latein#November
Novembris#Des Novembers, Genitiv von November; in Datumsangaben, z. B. die 12. Novembris: am 12. November. Oft abgekürzt 9bris.#Latein#November
noverca#Stiefmutter.#Latein#stepmother
nullo detecto impedimento#Da kein Ehehindernis entdeckt wurde: Formel vieler Traueinträge nach dem Aufgebot; auch nullo impedimento detecto.#Latein#no impediment having been found
nurus#Schwiegertochter.#Latein#daughter-in-law
o. J.#Ohne Jahr: das Erscheinungsjahr ist nicht angegeben.#Abkürzung#no date
o. O.#Ohne Ort: der Erscheinungsort ist nicht angegeben.#Abkürzung#no place
o. s. p.#Obiit sine prole: starb ohne Nachkommen.#Abkürzung#died without issue
o/o#Zeichen für: geschieden.#Abkürzung#divorced
obiit#Er oder sie ist gestorben.#Latein#died
obstetrix#Hebamme.#Latein#midwife
occisus#Getötet, erschlagen; von einer Frau occisa.#Latein#killed
octava#Die Oktav eines Festes, sein achter Tag; siehe Oktav.#Latein#octave
October#Oktober; in Datumsangaben Octobris, oft abgekürzt 8bris.#Latein#October
Octobris#Des Oktobers, Genitiv von October; in Datumsangaben, z. B. die 12. Octobris: am 12. Oktober. Oft abgekürzt 8bris.#Latein#October
Oculi#Der dritte Sonntag der Fastenzeit, 28 Tage vor Ostern; in katholischen Kirchenbüchern Dominica III Quadragesimae.#Kalender#third Sunday in Lent
OFB#Ortsfamilienbuch.#Abkürzung#village lineage book; local family book
Oheim#Ursprünglich der Bruder der Mutter, später allgemein der Onkel; auch Ohm.#Verwandtschaft#uncle
Ohm#Kurzform von Oheim: Onkel, ursprünglich der Bruder der Mutter.<br>Auch ein Flüssigkeitsmaß besonders für Wein, auch Ahm oder Aam; nach Gegend verschieden, in Preußen etwa 137 Liter.#Verwandtschaft#uncle; aum (wine measure)
Ökonom#Im 19. Jahrhundert ein Landwirt, besonders ein größerer Bauer oder der Verwalter eines Gutes.#Beruf#farmer; estate manager
Oktav#Der achte Tag nach einem Fest, den Festtag mitgezählt, also eine Woche danach, z. B. in octava Epiphaniae: am 13. Januar; auch die ganze Woche (infra octavam: innerhalb der Oktav). Lateinisch octava.#Kalender#octave
olim#Einst, ehemals.#Latein#formerly
oo#Zeichen für: verheiratet (eigentlich zwei verschlungene Ringe).#Abkürzung#married
operarius#Arbeiter, Tagelöhner.#Latein#labourer, day labourer
opilio#Schäfer.#Latein#shepherd
Organist#Spielte in der Kirche die Orgel.#Beruf#organist
oriundus#Gebürtig, stammend aus, z. B. oriundus ex N.: gebürtig aus N.; von einer Frau oriunda. In Traueinträgen steht so die Herkunft von Braut und Bräutigam.#Latein#native of, originating from
orphanus#Waise; von einem Mädchen orphana.#Latein#orphan
Ortsfamilienbuch#Aus Kirchenbüchern und anderen Quellen zusammengestelltes Verzeichnis aller Familien eines Ortes oder Kirchspiels; früher auch Ortssippenbuch.#Genealogie#village lineage book; local family book
OSB#Ortssippenbuch, ältere Bezeichnung für das Ortsfamilienbuch; daneben die Abkürzung des Benediktinerordens (Ordo Sancti Benedicti).#Abkürzung#village lineage book; Order of St Benedict (OSB)
Ostermontag#Der Montag nach Ostern, der zweite Ostertag.#Kalender#Easter Monday
Ostern#Fest der Auferstehung Jesu, am Sonntag nach dem ersten Frühlingsvollmond; nach ihm richten sich die beweglichen Feste des Kirchenjahres.<br>Gemeint ist der Vollmond der kirchlichen Tafeln, der Frühlingsanfang ist fest der 21. März; Ostern fällt daher auf den 22. März bis 25. April.#Kalender#Easter
Ostersonntag#Ostern selbst, der Sonntag der Auferstehung; lateinisch Pascha oder Dominica Resurrectionis.#Kalender#Easter Sunday
p.#Pagina: Seite.#Abkürzung#page
p. m.#Piae memoriae: seligen Angedenkens, also verstorben.#Abkürzung#of pious memory
Pächter#Bewirtschaftete Land oder einen Betrieb, der ihm nicht gehörte, gegen Pachtzins.#Beruf#tenant
Palmarum#Palmsonntag, der Sonntag vor Ostern; in katholischen Kirchenbüchern Dominica in Palmis.#Kalender#Palm Sunday
Papiermacher#Stellte in einer Papiermühle Papier aus Lumpen her.#Beruf#papermaker
parentes#Die Eltern.#Latein#parents
parochia#Pfarrei, Kirchspiel.#Latein#parish
Parochie#Pfarrei, Kirchspiel.#Kirche#parish
parochus#Pfarrer.#Latein#parish priest
parvulus#Kleines Kind; von einem Mädchen parvula.#Latein#little child
Pascha#Lateinisch Ostern; in der Sonntagsliste der Ostersonntag. In Datumsangaben meist im Genitiv Paschatis oder Paschae, z. B. feria secunda Paschatis: Ostermontag.#Kalender#Easter
Pastor#Pfarrer, besonders in evangelischen Gegenden Norddeutschlands gebräuchlich. Lateinisch bedeutet pastor eigentlich Hirte.#Beruf#pastor
Pate#Taufzeuge, der für die christliche Erziehung des Kindes mitverantwortlich ist; die Frau heißt Patin.#Verwandtschaft#godparent
Patenkind#Das Kind im Verhältnis zu seinem Paten oder seiner Patin.#Verwandtschaft#godchild
pater#Vater.#Latein#father
Patrimonialgericht#Gericht eines Grund- oder Gutsherrn über die Bewohner seines Gebiets, das auch Verträge, Vormundschaften und Inventare beurkundete; in Bayern 1848 und in Preußen 1849 aufgehoben, in anderen Staaten zum Teil später.#Recht#patrimonial court
patrini#Die Taufpaten.#Latein#godparents
patrinus#Taufpate.#Latein#godfather
patruus#Onkel väterlicherseits, Bruder des Vaters.#Latein#paternal uncle
Pauli Bekehrung#Fest am 25. Januar.#Kalender#Conversion of St Paul
pauper#Arm; die Armen heißen pauperes.#Latein#poor
pellio#Kürschner.#Latein#furrier
Pentecoste#Lateinisch Pfingsten, der Pfingstsonntag, 49 Tage nach Ostern. Genitiv Pentecostes, z. B. feria secunda Pentecostes: Pfingstmontag; nach post steht der Akkusativ Pentecosten, z. B. Dominica II post Pentecosten: der zweite Sonntag nach Pfingsten.#Kalender#Whitsunday, Pentecost
peregrinus#Fremder, Reisender, Pilger.#Latein#stranger
Pergamenter#Stellte Pergament aus Tierhäuten her.#Beruf#parchment maker
pestis#Die Pest; auch allgemein eine Seuche.#Latein#plague
Peter und Paul#Fest der Apostel Petrus und Paulus am 29. Juni.#Kalender#Feast of Saints Peter and Paul
Petri Kettenfeier#Fest der Befreiung des Apostels Petrus aus den Ketten am 1. August; lateinisch Petri ad vincula.#Kalender#St Peter in Chains
Petri Stuhlfeier#Fest der Cathedra Petri, des Lehrstuhls des Apostels Petrus, am 22. Februar.<br>Von 1558 bis 1960 feierte der römische Kalender daneben am 18. Januar die Stuhlfeier zu Rom (Cathedra Petri Romae), am 22. Februar die zu Antiochia. Deutsche Quellen meinen mit Petri Stuhlfeier meist den 22. Februar; in katholischen Kirchenbüchern kann auch der 18. Januar gemeint sein.#Kalender#Chair of St Peter
Pf.#Pfennig.#Abkürzung#penny
Pfarrei#Bezirk und Gemeinde eines Pfarrers.#Kirche#parish
Pfarrer#Geistlicher, der eine Pfarrei leitete und die Kirchenbücher führte.#Beruf#parish priest
Pfennig#Kleine Münze und Rechnungseinheit, der Teil eines Groschens, Schillings oder Kreuzers.#Münze#penny
Pfingsten#Fest der Ausgießung des Heiligen Geistes, 49 Tage nach Ostern.#Kalender#Whitsun
Pfingstmontag#Der Montag nach Pfingsten, der zweite Pfingsttag, 50 Tage nach Ostern.#Kalender#Whit Monday
Pfingstsonntag#Der Sonntag Pfingsten, 49 Tage nach Ostern; lateinisch Pentecoste.#Kalender#Whitsunday
Pfr.#Pfarrer.#Abkürzung#parish priest
Pfund#Gewicht, nach Land verschieden; das preußische Pfund wog etwa 468 g, das Zollpfund ab 1858 genau 500 g.<br>Als Rechnungsgeld 240 Pfennig: meist 20 Schilling zu 12 Pfennig, in Bayern und Österreich 8 (lange) Schilling zu 30 Pfennig.#Maß#pound
Philippi und Jacobi#Der Tag der Apostel Philippus und Jakobus des Jüngeren am 1. Mai; im katholischen Kalender heute am 3. Mai.#Kalender#Feast of Saints Philip and James
phthisis#Schwindsucht, meist Tuberkulose der Lunge.#Latein#consumption
Physikus#Amtsarzt einer Stadt oder eines Bezirks, z. B. Stadtphysikus oder Kreisphysikus.#Beruf#district physician
piscator#Fischer.#Latein#fisherman
pistor#Bäcker.#Latein#baker
Plattner#Schmiedete Plattenrüstungen.#Beruf#armourer
Posamentierer#Stellte Borten, Schnüre, Quasten, Fransen und andere Besatzartikel her.#Beruf#passementerie maker
post Pentecosten#Die katholische Zählung der Sonntage nach Pfingsten (Dominica I, II, … post Pentecosten). Dominica I post Pentecosten ist Trinitatis, Dominica II post Pentecosten der 1. Sonntag nach Trinitatis: die Nummer ist also um eins höher als in der evangelischen Zählung nach Trinitatis.<br>Der letzte Sonntag vor dem Advent heißt Dominica ultima oder Dominica … et ultima post Pentecosten (et ultima: und letzte). Im römischen Messbuch hatte er stets das Messformular des 24. Sonntags; Kirchenbücher schreiben daher oft Dominica XXIV et ultima, auch wenn das Jahr 23 bis 28 Sonntage nach Pfingsten hat. Die Zahl XXIV ist dann nicht die Zahl der Sonntage.#Kalender#Sundays after Pentecost
PostEpiphania#Die Sonntage nach Epiphanias: „2. PostEpiphania“ ist der zweite Sonntag nach Epiphanias (Dominica II post Epiphaniam), abgekürzt p. Epiph.<br>Der erste heißt DominicaPostEpiphania; je nach Ostertermin gibt es bis zu sechs, bevor mit Septuagesimae die Vorfastenzeit beginnt.<br>Katholische Kirchenbücher holten die Sonntage, die in einem Jahr mit frühem Ostern ausfielen, im Herbst nach, zwischen dem 23. und dem letzten Sonntag nach Pfingsten: eine Dominica V post Epiphaniam kann daher im November liegen.#Kalender#Sundays after Epiphany
posthumus#Nach dem Tod des Vaters geboren; von einem Mädchen posthuma.#Latein#posthumous
PostTrinitatis#Die Sonntage nach Trinitatis: „3. PostTrinitatis“ ist der dritte Sonntag nach Trinitatis, in Kirchenbüchern oft 3. p. Trin. So zählen evangelische Kirchenbücher, je nach Ostertermin 22 bis 27 Sonntage bis zum Advent.<br>Katholische Kirchenbücher zählen die Sonntage nach Pfingsten, eine Nummer höher (siehe post Pentecosten).#Kalender#Sundays after Trinity
praedictus#Vorgenannt, oben genannt.#Latein#aforesaid
Präzeptor#Lehrer, besonders an einer Lateinschule; auch Hauslehrer.#Beruf#preceptor
privignus#Stiefsohn; die Stieftochter heißt privigna.#Latein#stepson
proavus#Urgroßvater; die Urgroßmutter heißt proavia.#Latein#great-grandfather
Proband#Die Person, von der eine Ahnentafel ausgeht.#Genealogie#proband
proclamati#Aufgeboten: das Brautpaar wurde in der Kirche öffentlich verkündet, damit Ehehindernisse gemeldet werden konnten.#Latein#banns published
proclamatio#Das Aufgebot, die öffentliche Verkündigung einer beabsichtigten Ehe in der Kirche.#Latein#banns
proclamieren#Aufbieten: eine beabsichtigte Ehe in der Kirche öffentlich verkünden, meist an drei Sonntagen, von lateinisch proclamare; in Traueinträgen proclamiert (siehe dort).#Kirche#to publish the banns
proclamiert#Aufgeboten; Partizip von proclamieren, siehe dort. Auch proclamirt oder proklamiert geschrieben.#Kirche#(banns) published
proles#Nachkommenschaft, Kind; proles legitima: eheliches Kind, sine prole: ohne Nachkommen.#Latein#offspring, issue
prolis#Des Kindes, der Nachkommenschaft (Genitiv von proles), z. B. parentes prolis: die Eltern des Kindes. Siehe proles.#Latein#of the child, of the offspring
pudica#Züchtig, ehrbar; ehrendes Beiwort der ledigen Braut, z. B. pudica virgo.#Latein#chaste, virtuous
puella#Mädchen.#Latein#girl
puer#Knabe, Junge.#Latein#boy
puerpera#Wöchnerin, Frau im Kindbett.#Latein#woman in childbed
Quadragesima#Die vierzigtägige Fastenzeit vor Ostern; als Sonntagsname (Dominica in Quadragesima) der erste Sonntag der Fastenzeit, Invocavit.<br>Katholische Kirchenbücher nennen die Sonntage der Fastenzeit Dominica I bis IV Quadragesimae (Invocavit, Reminiscere, Oculi, Laetare), den fünften Dominica Passionis (Judica) und den sechsten Dominica in Palmis (Palmarum).#Kalender#Lent; Quadragesima Sunday
Quasimodogeniti#Der erste Sonntag nach Ostern, 7 Tage nach Ostern, der Weiße Sonntag; in katholischen Kirchenbüchern Dominica in albis.#Kalender#Low Sunday
Quatember#Die vier Gruppen von Fasttagen im Jahr (Mittwoch, Freitag und Samstag) nach Invocavit, nach Pfingsten, nach dem 14. September und nach dem 13. Dezember; alte Termine für Abgaben.#Kalender#Ember days
Quinquagesimae#Der Sonntag Estomihi, der Sonntag vor Aschermittwoch, 49 Tage vor Ostern; siehe Estomihi.#Kalender#Quinquagesima
quondam#Ehemals; vor einem Namen meist: des verstorbenen.#Latein#the late
r#Recto: die Vorderseite eines Blattes, z. B. fol. 12r.#Abkürzung#recto
Rademacher#Stellte Räder und Wagen her; norddeutscher Name für den Wagner.#Beruf#wheelwright
Ratsherr#Mitglied des Rates einer Stadt.#Beruf#councillor
Rauchhuhn#Abgabe eines Huhns je Herdstelle (Rauch) an den Herrn.#Recht#
Realteilung#Erbrecht, nach dem der Besitz unter allen Erben geteilt wurde; verbreitet im Südwesten Deutschlands.#Recht#partible inheritance
Rebmann#Winzer; Name in der Schweiz und am Oberrhein, siehe Winzer.#Beruf#vine-dresser
Reepschläger#Seiler, besonders in Norddeutschland und in Hafenstädten gebräuchlicher Name.#Beruf#ropemaker
ref.#Reformiert.#Abkürzung#Reformed
reformatus#Reformiert.#Latein#Reformed
Reichstaler#Der Taler als Münze und Rechnungseinheit des Reiches; im 17. und 18. Jahrhundert in Nord- und Mitteldeutschland die häufigste Geldangabe in Akten, während man im Süden meist in Gulden und Kreuzern rechnete. Abgekürzt Rthlr. oder Rtlr.#Münze#rix-dollar, Reichsthaler
relicta#Hinterlassene, also die Witwe des Genannten (relicta vidua).#Latein#widow
Reminiscere#Der zweite Sonntag der Fastenzeit, 35 Tage vor Ostern; in katholischen Kirchenbüchern Dominica II Quadragesimae.#Kalender#second Sunday in Lent
renatus#Wiedergeboren, also getauft; von einer Frau renata.#Latein#reborn
Rentmeister#Verwaltete die Einkünfte (Renten) einer Herrschaft oder eines Landesherrn.#Beruf#receiver
Rezess#Vertrag oder Vergleich, der eine Sache abschließend regelte, z. B. ein Erbrezess oder ein Separationsrezess.#Recht#settlement
Riemer#Fertigte Riemen, Zaumzeug und Geschirr aus Leder.#Beruf#strapmaker
Rittergut#Landgut, dessen Besitzer besondere Rechte hatte, etwa die Landstandschaft, die niedere Gerichtsbarkeit oder das Kirchenpatronat; ursprünglich an den Ritterdienst gebunden.#Recht#manor
Rittmeister#Hauptmann bei der Kavallerie.#Beruf#cavalry captain
Robot#Frondienst; Bezeichnung in Böhmen, Mähren, Schlesien und Österreich.#Recht#corvée
Rogate#Der fünfte Sonntag nach Ostern, 35 Tage nach Ostern.#Kalender#Rogation Sunday
Rotgießer#Goss Gegenstände aus Messing oder Bronze, z. B. Leuchter, Mörser und Beschläge.#Beruf#brazier
Rthlr.#Reichstaler; auch Rtlr. abgekürzt.#Abkürzung#rix-dollar
Rtlr.#Reichstaler; auch Rthlr. abgekürzt, siehe Reichstaler.#Abkürzung#rix-dollar
Ruhr#Ansteckende Darmentzündung mit blutigem Durchfall (Dysenterie); auch rote Ruhr.#Krankheit#dysentery
rusticus#Bauer, Landmann.#Latein#peasant
Rute#Längenmaß, in Preußen 12 Fuß (etwa 3,77 Meter); als Quadratrute auch Flächenmaß. Die Länge war von Land zu Land verschieden.#Maß#rod
s. p.#Sine prole: ohne Nachkommen.#Abkürzung#without issue
sabbatum#Der Samstag, Sonnabend.#Latein#Saturday
sacerdos#Priester.#Latein#priest
sacramentis munitus#Mit den Sterbesakramenten gestärkt, gleichbedeutend mit sacramentis provisus, siehe dort; von einer Frau munita.#Latein#fortified with the last rites
sacramentis provisus#Mit den Sterbesakramenten versehen; von einer Frau provisa.#Latein#having received the last rites
Salzsieder#Gewann Salz durch Sieden von Sole in einer Saline.#Beruf#salt boiler
sartor#Schneider.#Latein#tailor
Sattler#Fertigte Sättel, Geschirre und andere Lederwaren.#Beruf#saddler
Schäfer#Hütete Schafe, oft im Dienst einer Gemeinde oder eines Gutes.#Beruf#shepherd
Schäffler#Fassmacher, in Bayern gebräuchlicher Name für den Böttcher.#Beruf#cooper
Schaffner#Früher Verwalter oder Wirtschafter eines Hofes, Gutes oder Klosters. Erst später der Begleiter eines Zuges.#Beruf#steward
Scharfrichter#Vollstreckte Todesstrafen; auch Henker oder Nachrichter genannt. Oft zugleich Abdecker.#Beruf#executioner
Schatzung#Steuer, besonders im Südwesten Deutschlands und am Rhein; auch die Liste der Steuerpflichtigen (Schatzungsliste). Solche Listen ersetzen oft fehlende Kirchenbücher.#Recht#tax; tax list
Scheffel#Hohlmaß für Getreide, nach Land verschieden; der preußische Scheffel fasste etwa 55 Liter.#Maß#bushel
Schiffer#Führte ein Schiff oder Boot auf Flüssen oder auf See.#Beruf#boatman
Schilling#Münze und Rechnungseinheit; in Norddeutschland galt die lübische Mark 16 Schilling zu je 12 Pfennig.#Münze#shilling
Schlachter#Name für den Fleischer besonders in Norddeutschland.#Beruf#butcher
Schlagfluss#Schlaganfall, lateinisch apoplexia; auch Schlag oder „vom Schlag gerührt“.#Krankheit#apoplexy, stroke
Schlosser#Fertigte Schlösser, Beschläge und andere Eisenarbeiten.#Beruf#locksmith
Schmied#Bearbeitete Eisen in der Esse und auf dem Amboss.#Beruf#smith
Schneider#Nähte Kleidung.#Beruf#tailor
Schnur#Die Schwiegertochter.#Verwandtschaft#daughter-in-law
Schock#Zählmaß: 60 Stück.#Maß#threescore
Schöffe#Urteiler bei Gericht, der nicht Berufsrichter war; oft ein angesehener Bürger oder Bauer des Ortes. Auch Schöppe genannt.#Beruf#lay judge
Schornsteinfeger#Reinigte Schornsteine und Rauchfänge.#Beruf#chimney sweep
Schoss#Alte Bezeichnung für eine Steuer, besonders in Städten; auch Schoß geschrieben.#Recht#tax
Schreiber#Verfasste und schrieb Schriftstücke, in einer Kanzlei, bei Gericht oder für Privatleute.#Beruf#clerk
Schreiner#Stellte Möbel und Innenausbauten aus Holz her; Name besonders im Süden und Westen Deutschlands, im Norden und Osten Tischler.#Beruf#joiner
Schuhmacher#Fertigte und flickte Schuhe; auch Schuster genannt.#Beruf#shoemaker
Schuldverschreibung#Urkunde, in der sich jemand zur Rückzahlung einer Schuld verpflichtet; auch Obligation.#Recht#bond
Schulmeister#Lehrer einer Dorf- oder Stadtschule.#Beruf#schoolmaster
Schultheiß#Vorsteher einer Gemeinde, oft zugleich Vorsitzender des niederen Gerichts; Name vor allem im Süden und Westen Deutschlands. Im Norden und Osten entspricht ihm der Schulze.#Stand#village headman
Schulze#Vorsteher eines Dorfes, in Nord- und Ostdeutschland; oft war das Amt an einen bestimmten Hof gebunden (Lehnschulze, Erbschulze).#Stand#village headman
Schutzgeld#Abgabe, die Beisassen oder Juden für den Schutz und das Wohnrecht zahlten.#Recht#protection money
Schutzjude#Jude, dem ein Landesherr oder eine Stadt gegen Zahlung von Schutzgeld durch einen Schutzbrief das Wohnrecht gewährte.#Stand#protected Jew
Schwager#Der Bruder des Ehepartners oder der Ehemann der Schwester.#Verwandtschaft#brother-in-law
Schwägerin#Die Schwester des Ehepartners oder die Ehefrau des Bruders.#Verwandtschaft#sister-in-law
Schwäher#Der Schwiegervater.#Verwandtschaft#father-in-law
Schwertfeger#Fertigte und polierte Schwerter und andere Blankwaffen.#Beruf#sword cutler
Schwieger#In älteren Quellen die Schwiegermutter.#Verwandtschaft#mother-in-law
Schwindsucht#Die Lungentuberkulose, lateinisch phthisis.#Krankheit#consumption
Schwippschwager#Verschwägerung über zwei Ecken, z. B. der Ehemann der Schwägerin oder der Bruder des Schwagers.#Verwandtschaft#
scultetus#Schultheiß, Schulze.#Latein#village headman
Seelenregister#Verzeichnis aller Angehörigen einer Pfarrei nach Haushalten; auch Seelenbeschreibung oder Seelenliste.#Kirche#census of souls
Seidenweber#Webte Stoffe aus Seide.#Beruf#silk weaver
Seifensieder#Stellte Seife und oft auch Kerzen aus Fett her.#Beruf#soap boiler
Seiler#Drehte Seile, Stricke und Taue aus Hanf.#Beruf#ropemaker
sel.#Selig: verstorben, z. B. des sel. Johann Müller Witwe.#Abkürzung#late
Seldner#Kleinbauer mit kleinem Anwesen in Bayern und Schwaben; siehe Söldner.#Stand#smallholder
sen.#Senior: der Ältere.#Abkürzung#senior
senator#Ratsherr.#Latein#councillor
senior#Der Ältere.#Latein#elder
sep.#Sepultus: begraben.#Abkürzung#buried
Separation#Die Zusammenlegung verstreuter Ackerstücke und die Aufteilung gemeinsamer Flächen; Bezeichnung in Preußen, anderswo Verkoppelung oder Flurbereinigung.#Recht#enclosure
sepelivi#Ich habe begraben: Formel des Pfarrers in Begräbniseinträgen. Perfekt von sepelire, begraben; der Begrabene heißt sepultus.#Latein#I buried
sepelivit#Er hat begraben; so in Einträgen, die den Begrabenden nennen. Perfekt von sepelire, begraben; siehe sepelivi.#Latein#he buried
September#September; in Datumsangaben Septembris, oft abgekürzt 7bris.#Latein#September
Septembris#Des Septembers, Genitiv von September; in Datumsangaben, z. B. die 12. Septembris: am 12. September. Oft abgekürzt 7bris.#Latein#September
Septuagesimae#Der dritte Sonntag vor der Fastenzeit, 63 Tage vor Ostern; auch Circumdederunt genannt, nach dem Anfang seines Introitus.#Kalender#Septuagesima
sepultura#Das Begräbnis.#Latein#burial
sepultus#Begraben; von einer Frau sepulta.#Latein#buried
serva#Magd, Dienerin; siehe servus.#Latein#maidservant
servus#Knecht, Diener; die Magd heißt serva.#Latein#servant
Sexagesimae#Der zweite Sonntag vor der Fastenzeit, 56 Tage vor Ostern; auch Exsurge genannt, nach dem Anfang seines Introitus.#Kalender#Sexagesima
Sgr.#Silbergroschen: in Preußen ab 1821 der 30. Teil eines Talers, zu 12 Pfennig.#Abkürzung#silver groschen
Siebmacher#Stellte Siebe her.#Beruf#sievemaker
Silvester#Der Tag des heiligen Papstes Silvester I. am 31. Dezember, der letzte Tag des Jahres.#Kalender#New Year's Eve
Simon und Judas#Der Tag der Apostel Simon und Judas Thaddäus am 28. Oktober; auch Simonis und Judä.#Kalender#Feast of Saints Simon and Jude
Sippe#Die Gesamtheit der Blutsverwandten einer Familie.#Verwandtschaft#kin
socer#Schwiegervater.#Latein#father-in-law
socrus#Schwiegermutter.#Latein#mother-in-law
Söhnlein#Kleiner Sohn; in Tauf- und Sterbeeinträgen für ein Kind, z. B. ein Söhnlein getauft. Schwäbisch und alemannisch auch Söhnlin.#Verwandtschaft#little son
Söldner#In Bayern und Schwaben ein Kleinbauer mit kleinem Anwesen (Sölde, Selde), meist ohne eigenes Gespann; auch Seldner. Nicht zu verwechseln mit dem Söldner als bezahltem Soldaten.#Stand#smallholder
soror#Schwester; auch Ordensschwester.#Latein#sister
Spanndienst#Frondienst mit Gespann und Wagen.#Recht#team service
Spengler#Verarbeitete Blech zu Gefäßen, Rinnen und Dachteilen; Name im Süden Deutschlands und in Österreich.<br>Anderswo Klempner, Flaschner oder Blechner.#Beruf#tinsmith
Spinner#Spann Wolle, Flachs oder Baumwolle zu Garn.#Beruf#spinner
sponsa#Die Braut.#Latein#bride
sponsalia#Das Verlöbnis.#Latein#betrothal
sponsus#Der Bräutigam.#Latein#bridegroom
Sporer#Fertigte Sporen, Steigbügel und Gebisse für Pferde.#Beruf#spurrier
spurius#Unehelich geboren; von einem Mädchen spuria.#Latein#illegitimate
Stadtmusikus#Von einer Stadt angestellter Musiker, der bei Festen und Feiern in der Stadt aufspielte.#Beruf#town musician
Stadtschreiber#Leitete die Kanzlei einer Stadt und führte ihre Bücher und Protokolle.#Beruf#town clerk
Stammrolle#Militärisches Verzeichnis der Soldaten einer Einheit oder der Wehrpflichtigen eines Bezirks.#Recht#muster roll
Stammtafel#Aufstellung der Nachkommen eines Stammvaters in männlicher Linie.#Genealogie#family tree
Stammvater#Der älteste bekannte Vorfahr einer Familie in männlicher Linie.#Verwandtschaft#progenitor
Standesamt#Staatliche Behörde, die Geburten, Eheschließungen und Sterbefälle beurkundet; in Preußen ab 1874, im ganzen Deutschen Reich ab 1876.#Recht#register office
status animarum#Seelenbeschreibung: Verzeichnis aller Bewohner einer Pfarrei nach Haushalten.#Latein#census of souls
Steckfluss#Erstickungsanfall durch Schleim oder Flüssigkeit in den Luftwegen; siehe Stickfluss.#Krankheit#suffocative catarrh
Steiger#Aufseher über die Bergleute in einem Bergwerk.#Beruf#mine foreman
Steinbrecher#Brach Steine im Steinbruch.#Beruf#quarryman
Steinmetz#Behaute Steine für Bauten, Grabsteine und Bildwerke.#Beruf#stonemason
Stellmacher#Stellte Räder und Wagen her; Name in Nord- und Ostdeutschland für den Wagner.#Beruf#wheelwright
Stephanstag#Der Tag des heiligen Stephanus am 26. Dezember, der zweite Weihnachtstag; auch Stephanus oder Stephani.#Kalender#St Stephen's Day
Stephanus#Der Tag des heiligen Stephanus am 26. Dezember, der zweite Weihnachtstag; auch Stephanstag, siehe dort.#Kalender#St Stephen's Day
Sterbebuch#Kirchenbuch der Todesfälle und Begräbnisse; auch Totenbuch oder Begräbnisbuch.#Kirche#burial register
Sterbfall#Abgabe an den Herrn beim Tod eines Abhängigen, z. B. das Besthaupt oder das beste Kleid; auch Todfall oder Mortuarium.#Recht#heriot
Stickfluss#Erstickungsanfall durch Schleim oder Flüssigkeit in den Luftwegen, oft ein Lungenödem; auch Steckfluss.#Krankheit#suffocative catarrh
Stickhusten#Der Keuchhusten; auch blauer Husten. Eine häufige Todesursache kleiner Kinder.#Krankheit#whooping cough
Stiefbruder#Sohn des Stiefvaters oder der Stiefmutter, ohne gemeinsamen leiblichen Elternteil.<br>In älteren Quellen oft auch für den Halbbruder gebraucht, ebenso Stiefschwester für die Halbschwester; der Zusammenhang muss entscheiden.#Verwandtschaft#stepbrother; (older usage) half-brother
Stiefkind#Kind des Ehepartners aus einer früheren Verbindung.#Verwandtschaft#stepchild
Stiefmutter#Ehefrau des Vaters, die nicht die leibliche Mutter ist.#Verwandtschaft#stepmother
Stiefvater#Ehemann der Mutter, der nicht der leibliche Vater ist.#Verwandtschaft#stepfather
Stiege#Zählmaß: 20 Stück.#Maß#score
stilo novo#Nach neuem Stil, also nach dem gregorianischen Kalender; abgekürzt st. n.#Latein#New Style
stilo vetere#Nach altem Stil, also nach dem julianischen Kalender; abgekürzt st. v.#Latein#Old Style
Strumpfwirker#Stellte Strümpfe auf einem Wirkstuhl her.#Beruf#stocking knitter
submersus#Ertrunken; von einer Frau submersa.#Latein#drowned
Superintendent#In der evangelischen Kirche der leitende Geistliche eines Kirchenkreises.#Beruf#superintendent
susceptor#Pate, der das Kind aus der Taufe hob; die Patin heißt susceptrix.#Latein#sponsor
sutor#Schuster.#Latein#shoemaker
Tagelöhner#Arbeitete ohne feste Anstellung für einen Tageslohn.#Beruf#day labourer
Tagwerk#Flächenmaß in Bayern und anderen Teilen Süddeutschlands, ursprünglich das Land, das man an einem Tag bearbeiten konnte.#Maß#
Taler#Große Silbermünze und Rechnungseinheit. In Preußen galt der Taler ab 1821 30 Silbergroschen zu je 12 Pfennig, in Sachsen und anderswo früher 24 Groschen.#Münze#thaler
Tambour#Trommler beim Militär.#Beruf#drummer
Taufbuch#Kirchenbuch der Taufen.#Kirche#baptismal register
Täufling#Das Kind oder die Person, die getauft wird.#Kirche#person baptized
Taufzeuge#Pate bei der Taufe.#Verwandtschaft#baptismal witness
Testament#Letztwillige Verfügung über den Nachlass.#Recht#will
testes#Die Zeugen, Mehrzahl von testis: in Taufeinträgen die Paten, in Traueinträgen die Trauzeugen.#Latein#witnesses; godparents
testis#Zeuge; die Mehrzahl testes steht in Taufeinträgen bei den Paten, in Traueinträgen bei den Trauzeugen.#Latein#witness
textor#Weber.#Latein#weaver
Thlr.#Taler; siehe dort.#Abkürzung#thaler
Thomas#Der Tag des Apostels Thomas, früher am 21. Dezember, im katholischen Kalender seit 1969 am 3. Juli.#Kalender#St Thomas's Day
thorus#Das Ehebett, übertragen die Ehe; klassisch torus. In Taufeinträgen ex legitimo thoro: aus rechtmäßigem Ehebett, also ehelich geboren; ex illegitimo thoro: unehelich.#Latein#marriage bed
Tischler#Stellte Möbel und Innenausbauten aus Holz her; Name besonders in Nord- und Ostdeutschland, im Süden und Westen Schreiner.#Beruf#joiner
Töchterlein#Kleine Tochter; in Tauf- und Sterbeeinträgen für ein Kind, z. B. ein Töchterlein getauft. Schwäbisch und alemannisch auch Töchterlin.#Verwandtschaft#little daughter
Tochtermann#Der Schwiegersohn.#Verwandtschaft#son-in-law
tonsor#Barbier, Bader.#Latein#barber
Töpfer#Formte und brannte Gefäße aus Ton.#Beruf#potter
Torschreiber#Stand am Stadttor, verzeichnete Ein- und Ausreisende und erhob Abgaben auf eingeführte Waren.#Beruf#gate clerk
Totengräber#Hob die Gräber auf dem Friedhof aus.#Beruf#gravedigger
Totgeburt#Kind, das tot zur Welt kam.#Kirche#stillbirth
Traubuch#Kirchenbuch der Trauungen; auch Trauregister oder Kopulationsbuch.#Kirche#marriage register
Trauzeuge#Zeuge bei einer Trauung.#Kirche#marriage witness
Trinitatis#Der Sonntag nach Pfingsten, das Fest der Dreifaltigkeit, 56 Tage nach Ostern. In evangelischen Kirchenbüchern werden nach ihm die Sonntage bis zum Advent gezählt (1., 2., … Sonntag nach Trinitatis).<br>In katholischen Kirchenbüchern zählt man dagegen die Sonntage nach Pfingsten (Dominica … post Pentecosten); Trinitatis ist dort Dominica I post Pentecosten, der 1. Sonntag nach Trinitatis also Dominica II post Pentecosten.#Kalender#Trinity Sunday
Tuchmacher#Webte Wolltuch.#Beruf#clothier
Tuchscherer#Schor die aufgerauten Fasern von Wolltuch glatt.#Beruf#cloth shearer
Türkensteuer#Reichssteuer des 16. und 17. Jahrhunderts zur Finanzierung der Kriege gegen das Osmanische Reich; ihre Listen sind gute Quellen.#Recht#Turkish tax
Türmer#Wohnte im Kirch- oder Stadtturm, hielt Ausschau nach Feuer und Feinden und meldete die Stunden.#Beruf#tower watchman
Uhrmacher#Baute und reparierte Uhren.#Beruf#clockmaker
Ulan#Soldat der mit Lanzen bewaffneten Kavallerie.#Beruf#uhlan
unehel.#Unehelich.#Abkürzung#illegitimate
Unschuldige Kinder#Fest der von Herodes getöteten Knaben von Bethlehem am 28. Dezember; lateinisch Innocentium.#Kalender#Holy Innocents' Day; Childermas
Urbar#Verzeichnis der Güter, Rechte und Einkünfte einer Grundherrschaft, mit den Abgaben jedes Hofes.#Recht#rent roll
Urenkel#Kind eines Enkels.#Verwandtschaft#great-grandchild
ut supra#Wie oben: wiederholt ein schon genanntes Datum, einen Ort oder einen Namen, z. B. anno ut supra: im selben Jahr wie oben.#Latein#as above
ux.#Uxor: Ehefrau.#Abkürzung#wife
uxor#Ehefrau.#Latein#wife
v#Verso: die Rückseite eines Blattes, z. B. fol. 12v.#Abkürzung#verso
vagus#Umherziehend, ohne festen Wohnsitz.#Latein#vagrant
variolae#Die Pocken, Blattern.#Latein#smallpox
Vasall#Lehnsmann, der von einem Herrn ein Lehen empfangen hatte und ihm dafür Treue und Dienste schuldete.#Stand#vassal
Vaterbruder#Bruder des Vaters, Onkel väterlicherseits.#Verwandtschaft#paternal uncle
vergantet#In Konkurs geraten, sein Vermögen zwangsversteigert; siehe Gant.#Recht#bankrupt
verh.#Verheiratet.#Abkürzung#married
Verkoppelung#Zusammenlegung verstreuter Ackerstücke zu größeren Flächen; Bezeichnung in Schleswig-Holstein und Niedersachsen.#Recht#enclosure
verw.#Verwitwet.#Abkürzung#widowed
vesperi#Abends, am Abend.#Latein#in the evening
Vetter#Ursprünglich der Bruder des Vaters, später der Sohn eines Onkels oder einer Tante, also der Cousin; früher auch allgemein ein männlicher Verwandter.#Verwandtschaft#cousin
vicarius#Vikar, Stellvertreter eines Pfarrers.#Latein#vicar
vid.#Vidua: Witwe; oder viduus: Witwer.#Abkürzung#widow, widower
vidua#Witwe.#Latein#widow
viduus#Witwer.#Latein#widower
vigilia#Vorabend, Vortag eines Festes, z. B. in vigilia Nativitatis Domini: am 24. Dezember.#Latein#vigil, eve
villicus#Meier, Verwalter eines Hofes.#Latein#steward
vinitor#Winzer, Weingärtner.#Latein#vine-dresser
virgo#Jungfrau; in Traueinträgen die ledige Braut.#Latein#maiden
vitricus#Stiefvater.#Latein#stepfather
Vogt#Amtsträger, der im Auftrag eines Herrn Verwaltung und Gericht in einem Bezirk ausübte. Das Amt hatte je nach Zeit und Gegend sehr verschiedene Befugnisse.#Beruf#reeve
vollbürtig#Von denselben beiden Eltern abstammend, im Unterschied zu halbbürtigen Geschwistern mit nur einem gemeinsamen Elternteil.#Verwandtschaft#of the whole blood
Vollerbe#In Westfalen und Niedersachsen der Inhaber eines vollen Bauernhofes; kleinere Höfe hießen Halberben.#Stand#
Vollspänner#Bauer, der ein volles Gespann hielt; kleinere Bauern hießen Halbspänner. Bezeichnung in Teilen Niedersachsens und Mitteldeutschlands.#Stand#
Vormund#Vom Gericht bestellte Person, die für ein Mündel sorgte und sein Vermögen verwaltete.#Recht#guardian
Vormundschaft#Die gerichtlich angeordnete Sorge für eine Person und ihr Vermögen, meist für Waisen oder Minderjährige.#Recht#guardianship
vulgo#Gemeinhin, im Volksmund; vor einem Beinamen: gewöhnlich genannt.#Latein#commonly called
Wagner#Stellte Räder und Wagen aus Holz her; Name im Süden Deutschlands.#Beruf#wheelwright
Waise#Kind, dessen Eltern gestorben sind; ist nur ein Elternteil tot, spricht man von einer Halbwaise.#Verwandtschaft#orphan
Walker#Verdichtete Wollgewebe in der Walkmühle durch Stampfen in Wasser, damit sie fest und filzig wurden.#Beruf#fuller
Walpurgis#Der 1. Mai, nach der heiligen Walburga benannt; die Nacht davor heißt Walpurgisnacht.#Kalender#Walpurgis Day; May Day
Wanderbuch#Ausweis eines Handwerksgesellen auf der Wanderschaft, in den jede Arbeitsstelle und Behörde eingetragen wurde.#Recht#journeyman's book
Wassersucht#Ödem: krankhafte Ansammlung von Wasser im Körper, lateinisch hydrops; oft die Folge eines Herz- oder Nierenleidens.#Krankheit#dropsy
Weber#Webte Stoffe am Webstuhl.#Beruf#weaver
Weihnachten#Christi Geburt am 25. Dezember; lateinisch Nativitas Domini. Der Tag davor ist der Heilige Abend, lateinisch vigilia Nativitatis.#Kalender#Christmas
weil.#Weiland: verstorben, z. B. des weil. Hans N. Witwe.#Abkürzung#the late
weiland#Ehemals, einst; vor dem Namen eines Menschen: verstorben, z. B. des weiland Hans N. hinterlassene Witwe.#Genealogie#the late; former(ly)
Weingärtner#Winzer; Name vor allem in Württemberg, siehe Winzer.#Beruf#vine-dresser
Weinkauf#Abgabe bei der Übernahme eines Gutes, besonders in Westfalen; ursprünglich auch der Trunk, mit dem ein Kauf bekräftigt wurde.#Recht#
Weißgerber#Gerbte feine Häute mit Alaun zu weichem, hellem Leder, z. B. für Handschuhe.#Beruf#tawer
Winzer#Bestellte Weinberge und machte Wein, als Besitzer eigener Reben oder im Lohn.<br>Je nach Gegend auch Weingärtner (vor allem in Württemberg), Häcker (Franken), Rebmann (Schweiz und Oberrhein) oder Weinhauer (Österreich) genannt; lateinisch vinitor.#Beruf#vine-dresser; winegrower
Wirt#Führte eine Schenke oder Herberge.#Beruf#innkeeper
Wittib#Witwe; in Quellen des 17. und 18. Jahrhunderts häufige Form, siehe Witwe.#Verwandtschaft#widow
Wittiber#Witwer; in Quellen des 17. und 18. Jahrhunderts häufige Form, siehe Witwer.#Verwandtschaft#widower
Wittum#Vermögen oder Einkünfte, die einer Frau für ihre Witwenzeit zugesichert waren.#Recht#dower
Witwe#Frau, deren Ehemann gestorben ist.#Verwandtschaft#widow
Witwer#Mann, dessen Ehefrau gestorben ist.#Verwandtschaft#widower
Wöchnerin#Frau in den Wochen nach einer Geburt; auch Sechswöchnerin, weil die Zeit des Wochenbetts etwa sechs Wochen dauerte.#Kirche#woman in childbed
wohlachtbar#Ehrendes Beiwort vor Namen, höher als ehrsam; siehe dort.#Genealogie#
wohledel#Ehrendes Beiwort vor Namen, höher als ehrsam; auch wohledelgeboren. Siehe ehrsam.#Genealogie#
Wundarzt#Handwerklich ausgebildeter Heiler, der Wunden und Brüche versorgte und Aderlässe vornahm, im Unterschied zum studierten Arzt.#Beruf#surgeon
Wwe.#Witwe.#Abkürzung#widow
Wwr.#Witwer.#Abkürzung#widower
Xbris#Decembris: des Dezembers; auch 10bris.#Abkürzung#December
xr.#Kreuzer; auch kr. abgekürzt, siehe dort.#Abkürzung#kreuzer
Zahnen#Das Durchbrechen der Milchzähne. Als Todesursache kleiner Kinder oft genannt (an den Zähnen, Zahnfieber); dahinter standen Fieber, Krämpfe oder Durchfall, die man dem Zahnen zuschrieb.#Krankheit#teething
Zehnt#Abgabe des zehnten Teils des Ertrags an die Kirche oder an einen Zehntherrn.#Recht#tithe
Zeitpacht#Pacht auf eine bestimmte Zahl von Jahren.#Recht#lease for years
Zentner#Gewicht von ursprünglich 100 Pfund oder mehr, nach Gegend verschieden; später 50 Kilogramm.#Maß#hundredweight
Zeugmacher#Webte leichte Wollstoffe, die Zeuge genannt wurden.#Beruf#
Ziegler#Stellte in einer Ziegelei Mauer- und Dachziegel her.#Beruf#brickmaker
Zimmermann#Errichtete Dachstühle, Fachwerk und andere Holzbauten.#Beruf#carpenter
Zinngießer#Goss Teller, Kannen und andere Geräte aus Zinn.#Beruf#pewterer
Zivilstandsregister#Staatliche Personenstandsregister in den Gebieten unter französischem Recht, am linken Rhein ab 1798.#Recht#civil register
Zoll#Längenmaß, der zwölfte Teil eines Fußes, gebietsweise auch der zehnte.<br>Auch die Abgabe auf Waren und für die Benutzung von Wegen, Brücken und Toren.#Maß#inch; toll, customs duty
Zöllner#Erhob Zoll an Grenzen, Brücken, Toren oder Straßen.#Beruf#toll collector
Zuckerbäcker#Stellte Süßwaren, Torten und Gebäck her; heute Konditor.#Beruf#confectioner
Zunft#Vereinigung der Handwerker eines Gewerbes in einer Stadt, mit eigenen Regeln für Ausbildung, Arbeit und Preise; auch Innung, Gilde oder Amt.#Recht#guild
~#Zeichen für: getauft.#Abkürzung#baptized
