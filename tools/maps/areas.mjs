// The areas drawn on the three maps and the numbers they carry. These numbers
// are what the place lists (comarcas, comarcasm) must use in chars 3-4.

// Regions in the order of the comunida file, by INE code of the autonomous region.
export const REGIONS = [
  // [number, INE code, name]
  [1, '01', 'Andalucía'],
  [2, '02', 'Aragón'],
  [3, '03', 'Asturias (Principado de)'],
  [4, '04', 'Illes Balears'],
  [5, '05', 'Canarias'],
  [6, '06', 'Cantabria'],
  [7, '08', 'Castilla-La Mancha'],
  [8, '07', 'Castilla y León'],
  [9, '09', 'Cataluña'],
  [10, '11', 'Extremadura'],
  [11, '12', 'Galicia'],
  [12, '17', 'La Rioja'],
  [13, '13', 'Comunidad de Madrid'],
  [14, '14', 'Región de Murcia'],
  [15, '15', 'Comunidad Foral de Navarra'],
  [16, '10', 'Comunitat Valenciana'],
  [17, '16', 'País Vasco'],
  [18, '18', 'Ceuta'],
  [19, '19', 'Melilla'],
];

// Where the program pulses a region's marker; every point must fall inside
// its own region on the map.
export const MARKERS = [
  [102, 141], [156, 73], [82, 41], [221, 100], [204, 162], [111, 42], [128, 108],
  [100, 68], [188, 64], [77, 111], [58, 49], [131, 60], [114, 89], [148, 133],
  [143, 52], [160, 107], [130, 47], [83, 171], [136, 174],
];

// The 41 comarcas of 2013 (before the Moianès), alphabetical with the
// Barcelonès moved to 37 because its click opens the list of Barcelona's
// sub-areas. Province code as the place lists write it: 5 Barcelona,
// 6 Girona, 7 Lleida, 8 Tarragona, 9 Terres de l'Ebre.
// The municipality boundaries carry no comarca, so each municipality joins
// the comarca of the nearest of these towns (capital first) in its own
// province; the extra towns pull the borders close to the real ones.
export const COMARCAS = [
  [1, 'Alt Camp', 8, ['Valls', 'Alcover', 'El Pla de Santa Maria', 'Cabra del Camp', 'Vila-rodona', 'Aiguamúrcia', 'Vilabella', 'Rodonyà', 'Bràfim', 'Querol', 'Montferri', 'Puigpelat', 'Nulles', 'Figuerola del Camp', 'Mont-ral']],
  [2, 'Alt Empordà', 6, ['Figueres', 'Roses', 'La Jonquera', 'Llançà', 'Castelló d\'Empúries', 'Portbou', 'Maçanet de Cabrenys', 'Agullana', 'L\'Escala', 'Cadaqués', 'Navata', 'Sant Pere Pescador', 'Bàscara', 'Albanyà', 'Sant Llorenç de la Muga', 'Espolla', 'Vilamalla', 'Cistella', 'Viladamat']],
  [3, 'Alt Penedès', 5, ['Vilafranca del Penedès', 'Sant Sadurní d\'Anoia', 'Gelida', 'Santa Margarida i els Monjos', 'Torrelles de Foix', 'Font-rubí', 'Pontons', 'Mediona', 'Subirats', 'Olesa de Bonesvalls', 'Sant Martí Sarroca', 'Avinyonet del Penedès', 'Sant Llorenç d\'Hortons']],
  [4, 'Alt Urgell', 7, ['La Seu d\'Urgell', 'Oliana', 'Organyà', 'Coll de Nargó', 'Montferrer i Castellbò', 'Les Valls d\'Aguilar', 'Josa i Tuixén', 'Peramola', 'Fígols i Alinyà', 'Alàs i Cerc', 'Les Valls de Valira', 'La Vansa i Fórnols', 'Cabó', 'Ribera d\'Urgellet']],
  [5, 'Alta Ribagorça', 7, ['El Pont de Suert', 'La Vall de Boí', 'Vilaller']],
  [6, 'Anoia', 5, ['Igualada', 'Piera', 'Calaf', 'Capellades', 'Masquefa', 'Santa Margarida de Montbui', 'Jorba', 'Els Prats de Rei', 'Copons', 'La Llacuna', 'Castellolí', 'El Bruc', 'Rubió', 'Argençola', 'Montmaneu', 'Calonge de Segarra', 'Pujalt', 'Sant Martí de Tous', 'Cabrera d\'Anoia', 'Els Hostalets de Pierola']],
  [7, 'Bages', 5, ['Manresa', 'Navarcles', 'Sant Vicenç de Castellet', 'Cardona', 'Súria', 'Artés', 'Moià', 'Castellbell i el Vilar', 'Sallent', 'Santpedor', 'Navàs', 'Balsareny', 'Monistrol de Montserrat', 'Fonollosa', 'Aguilar de Segarra', 'Castellfollit del Boix', 'Santa Maria d\'Oló', 'Calders', 'Castellcir', 'Collsuspina', 'Marganell', 'Mura', 'Sant Mateu de Bages', 'Callús', 'L\'Estany', 'Monistrol de Calders']],
  [8, 'Baix Camp', 8, ['Reus', 'Cambrils', 'Mont-roig del Camp', 'Riudoms', 'Vandellòs i l\'Hospitalet de l\'Infant', 'L\'Aleixar', 'Alforja', 'Prades', 'Montbrió del Camp', 'La Selva del Camp', 'Riudecanyes', 'Pratdip', 'Colldejou', 'Vilaplana', 'Capafonts', 'Vilanova d\'Escornalbou', 'Botarell', 'Arbolí']],
  [9, 'Baix Ebre', 9, ['Tortosa', 'L\'Ametlla de Mar', 'Deltebre', 'L\'Ampolla', 'Roquetes', 'El Perelló', 'Xerta', 'Paüls', 'Camarles', 'L\'Aldea', 'Aldover', 'Alfara de Carles', 'Benifallet', 'Tivenys']],
  [10, 'Baix Empordà', 6, ['La Bisbal d\'Empordà', 'Palafrugell', 'Sant Feliu de Guíxols', 'Palamós', 'Torroella de Montgrí', 'Castell-Platja d\'Aro', 'Begur', 'Pals', 'Verges', 'Calonge i Sant Antoni', 'Santa Cristina d\'Aro', 'Forallac', 'Corçà', 'La Tallada d\'Empordà', 'Ullastret']],
  [11, 'Baix Llobregat', 5, ['Sant Feliu de Llobregat', 'Martorell', 'Cornellà de Llobregat', 'El Prat de Llobregat', 'Castelldefels', 'Gavà', 'Viladecans', 'Esparreguera', 'Olesa de Montserrat', 'Collbató', 'Sant Boi de Llobregat', 'Molins de Rei', 'Sant Andreu de la Barca', 'Begues', 'Vallirana', 'Cervelló', 'Corbera de Llobregat', 'Esplugues de Llobregat', 'Sant Just Desvern', 'Sant Joan Despí', 'Abrera', 'Sant Esteve Sesrovires', 'El Papiol', 'Castellví de Rosanes', 'Pallejà', 'Torrelles de Llobregat', 'Sant Climent de Llobregat']],
  [12, 'Baix Penedès', 8, ['El Vendrell', 'Calafell', 'Cunit', 'L\'Arboç', 'Santa Oliva', 'Banyeres del Penedès', 'Llorenç del Penedès', 'Bellvei', 'Albinyana', 'La Bisbal del Penedès', 'El Montmell', 'Masllorenç', 'Sant Jaume dels Domenys']],
  [13, 'Berguedà', 5, ['Berga', 'Gironella', 'Guardiola de Berguedà', 'Puig-reig', 'Bagà', 'Castellar de n\'Hug', 'La Pobla de Lillet', 'Saldes', 'Montmajor', 'Viver i Serrateix', 'Borredà', 'Avià', 'Casserres', 'Cercs', 'Vallcebre', 'L\'Espunyola', 'Montclar', 'Capolat', 'Sant Jaume de Frontanyà', 'Gisclareny']],
  [14, 'Cerdanya', 6, ['Puigcerdà', 'Alp', 'Llívia', 'Das', 'Bolvir', 'Ger', 'Meranges', 'Guils de Cerdanya', 'Fontanals de Cerdanya', 'Isòvol', 'Urús', 'Bellver de Cerdanya', 'Lles de Cerdanya', 'Montellà i Martinet', 'Prats i Sansor', 'Riu de Cerdanya', 'Prullans']],
  [15, 'Conca de Barberà', 8, ['Montblanc', 'L\'Espluga de Francolí', 'Santa Coloma de Queralt', 'Vimbodí i Poblet', 'Sarral', 'Pira', 'Solivella', 'Barberà de la Conca', 'Rocafort de Queralt', 'Senan', 'Vallclara', 'Passanant i Belltall', 'Conesa', 'Savallà del Comtat', 'Llorac', 'Les Piles', 'Pontils', 'Vilanova de Prades', 'Blancafort', 'Forès', 'Vallfogona de Riucorb', 'Vilaverd', 'Sarral']],
  [16, 'Garraf', 5, ['Vilanova i la Geltrú', 'Sitges', 'Sant Pere de Ribes', 'Cubelles', 'Olivella', 'Canyelles']],
  [17, 'Garrigues', 7, ['Les Borges Blanques', 'Juneda', 'Arbeca', 'La Granadella', 'Bellaguarda', 'Vinaixa', 'Cervià de les Garrigues', 'L\'Albi', 'Castelldans', 'Puiggròs', 'Fulleda', 'El Soleràs', 'Els Omellons', 'Tarrés', 'El Vilosell', 'La Pobla de Cérvoles', 'L\'Espluga Calba', 'Juncosa', 'Torrebesses', 'Granyena de les Garrigues', 'El Cogul', 'L\'Albagés', 'La Floresta', 'Bovera']],
  [18, 'Garrotxa', 6, ['Olot', 'Besalú', 'Sant Joan les Fonts', 'Santa Pau', 'Les Planes d\'Hostoles', 'Castellfollit de la Roca', 'La Vall d\'en Bas', 'La Vall de Bianya', 'Riudaura', 'Montagut i Oix', 'Tortellà', 'Sant Feliu de Pallerols', 'Argelaguer', 'Maià de Montcal', 'Sales de Llierca', 'Beuda', 'Mieres', 'Sant Ferriol', 'Sant Aniol de Finestres', 'Sant Jaume de Llierca']],
  [19, 'Gironès', 6, ['Girona', 'Salt', 'Cassà de la Selva', 'Celrà', 'Sarrià de Ter', 'Llagostera', 'Quart', 'Bescanó', 'Flaçà', 'Sant Gregori', 'Sant Martí de Llémena', 'Canet d\'Adri', 'Cervià de Ter', 'Viladasens', 'Madremanya', 'Sant Martí Vell', 'Juià', 'Aiguaviva', 'Vilablareix', 'Fornells de la Selva', 'Campllong', 'Llambilles', 'Bordils', 'Sant Jordi Desvalls', 'Sant Julià de Ramis', 'Sant Andreu Salou']],
  [20, 'Maresme', 5, ['Mataró', 'Arenys de Mar', 'Calella', 'Pineda de Mar', 'Malgrat de Mar', 'Premià de Mar', 'Vilassar de Mar', 'El Masnou', 'Tiana', 'Montgat', 'Teià', 'Alella', 'Argentona', 'Dosrius', 'Sant Vicenç de Montalt', 'Tordera', 'Palafolls', 'Canet de Mar', 'Sant Pol de Mar', 'Òrrius', 'Arenys de Munt', 'Sant Iscle de Vallalta', 'Sant Cebrià de Vallalta', 'Cabrils', 'Vilassar de Dalt', 'Premià de Dalt', 'Cabrera de Mar', 'Sant Andreu de Llavaneres', 'Santa Susanna', 'Caldes d\'Estrac']],
  [21, 'Montsià', 9, ['Amposta', 'La Ràpita', 'Ulldecona', 'Alcanar', 'La Sénia', 'Mas de Barberans', 'Sant Jaume d\'Enveja', 'Santa Bàrbara', 'Masdenverge', 'Godall', 'La Galera', 'Freginals']],
  [22, 'Noguera', 7, ['Balaguer', 'Artesa de Segre', 'Ponts', 'Os de Balaguer', 'Àger', 'Camarasa', 'Vilanova de Meià', 'Algerri', 'Ivars de Noguera', 'Castelló de Farfanya', 'Alòs de Balaguer', 'Les Avellanes i Santa Linya', 'La Baronia de Rialb', 'Tiurana', 'Foradada', 'Montgai', 'Albesa', 'Térmens', 'Vallfogona de Balaguer', 'Menàrguens', 'Bellcaire d\'Urgell', 'Preixens', 'Cubells', 'Cabanabona', 'Oliola', 'La Sentiu de Sió', 'Penelles', 'Torrelameu']],
  [23, 'Osona', 5, ['Vic', 'Manlleu', 'Torelló', 'Centelles', 'Sant Quirze de Besora', 'Tona', 'Prats de Lluçanès', 'L\'Esquirol', 'Roda de Ter', 'Taradell', 'Seva', 'Balenyà', 'Aiguafreda', 'Sant Pere de Torelló', 'Sant Hipòlit de Voltregà', 'Olost', 'Lluçà', 'Sant Boi de Lluçanès', 'Sant Bartomeu del Grau', 'Oristà', 'Santa Maria de Besora', 'Tavertet', 'Rupit i Pruit', 'Vilanova de Sau', 'Muntanyola', 'Sant Martí de Centelles', 'El Brull', 'Alpens', 'Santa Eulàlia de Riuprimer', 'Gurb', 'Calldetenes', 'Folgueroles', 'Perafita', 'Sora', 'Sobremunt']],
  [24, 'Pallars Jussà', 7, ['Tremp', 'La Pobla de Segur', 'Isona i Conca Dellà', 'Talarn', 'Senterada', 'Sant Esteve de la Sarga', 'Conca de Dalt', 'Castell de Mur', 'Gavet de la Conca', 'La Torre de Cabdella', 'Sarroca de Bellera', 'Salàs de Pallars', 'Llimiana', 'Abella de la Conca']],
  [25, 'Pallars Sobirà', 7, ['Sort', 'Esterri d\'Àneu', 'Alt Àneu', 'Lladorre', 'Llavorsí', 'Rialp', 'La Guingueta d\'Àneu', 'Vall de Cardós', 'Esterri de Cardós', 'Tírvia', 'Farrera', 'Soriguera', 'Espot', 'Baix Pallars', 'Alins']],
  [26, 'Pla d\'Urgell', 7, ['Mollerussa', 'Linyola', 'Bellvís', 'Golmés', 'Vila-sana', 'Ivars d\'Urgell', 'Bell-lloc d\'Urgell', 'Sidamon', 'Fondarella', 'Miralcamp', 'Torregrossa', 'El Palau d\'Anglesola', 'Barbens', 'Castellnou de Seana', 'El Poal', 'Vilanova de Bellpuig']],
  [27, 'Pla de l\'Estany', 6, ['Banyoles', 'Porqueres', 'Cornellà del Terri', 'Serinyà', 'Esponellà', 'Crespià', 'Fontcoberta', 'Camós', 'Palol de Revardit', 'Vilademuls', 'Sant Miquel de Campmajor']],
  [28, 'Priorat', 8, ['Falset', 'Cornudella de Montsant', 'Porrera', 'Gratallops', 'La Morera de Montsant', 'Ulldemolins', 'Bellmunt del Priorat', 'Margalef', 'Poboleda', 'Cabacés', 'La Bisbal de Falset', 'Marçà', 'Capçanes', 'El Masroig', 'Els Guiamets', 'La Torre de Fontaubella', 'Pradell de la Teixeta', 'El Molar', 'La Figuera', 'Torroja del Priorat', 'El Lloar', 'La Vilella Alta', 'La Vilella Baixa']],
  [29, 'Ribera d\'Ebre', 9, ['Móra d\'Ebre', 'Flix', 'Ascó', 'Móra la Nova', 'Benissanet', 'Tivissa', 'Riba-roja d\'Ebre', 'La Palma d\'Ebre', 'Miravet', 'Ginestar', 'Rasquera', 'Garcia', 'Vinebre', 'La Torre de l\'Espanyol']],
  [30, 'Ripollès', 6, ['Ripoll', 'Camprodon', 'Sant Joan de les Abadesses', 'Ribes de Freser', 'Campdevànol', 'Setcases', 'Molló', 'Queralbs', 'Planoles', 'Toses', 'Gombrèn', 'Les Llosses', 'Vallfogona de Ripollès', 'Sant Pau de Segúries', 'Llanars', 'Ogassa', 'Pardines', 'Campelles']],
  [31, 'Segarra', 7, ['Cervera', 'Guissona', 'Torrefeta i Florejacs', 'Sant Guim de Freixenet', 'Torà', 'Sant Ramon', 'Biosca', 'Ivorra', 'Massoteres', 'Granyanella', 'Granyena de Segarra', 'Les Oluges', 'Montoliu de Segarra', 'Ribera d\'Ondara', 'Talavera', 'Estaràs', 'Els Plans de Sió', 'Sanaüja', 'Montornès de Segarra', 'Sant Guim de la Plana']],
  [32, 'Segrià', 7, ['Lleida', 'Alcarràs', 'Almacelles', 'Seròs', 'Aitona', 'Alfarràs', 'Almenar', 'Torrefarrera', 'Alguaire', 'Alpicat', 'Maials', 'Torres de Segre', 'Soses', 'La Granja d\'Escarp', 'Massalcoreig', 'Llardecans', 'Sarroca de Lleida', 'Almatret', 'Alcanó', 'Aspa', 'Alfés', 'Artesa de Lleida', 'Puigverd de Lleida', 'Montoliu de Lleida', 'Albatàrrec', 'Sudanell', 'Torre-serona', 'Vilanova de Segrià', 'Corbins', 'Benavent de Segrià', 'Rosselló', 'Gimenells i el Pla de la Font', 'Vilanova de la Barca', 'Alcoletge']],
  [33, 'Selva', 6, ['Santa Coloma de Farners', 'Blanes', 'Lloret de Mar', 'Tossa de Mar', 'Hostalric', 'Arbúcies', 'Sant Hilari Sacalm', 'Vidreres', 'Breda', 'Riells i Viabrea', 'Maçanet de la Selva', 'Anglès', 'Sils', 'Amer', 'Caldes de Malavella', 'Riudarenes', 'Massanes', 'Sant Feliu de Buixalleu', 'Osor', 'Susqueda', 'La Cellera de Ter', 'Vilobí d\'Onyar', 'Brunyola i Sant Martí Sapresa', 'Riudellots de la Selva', 'Espinelves', 'Viladrau']],
  [34, 'Solsonès', 7, ['Solsona', 'Sant Llorenç de Morunys', 'Lladurs', 'Olius', 'Riner', 'Navès', 'Pinós', 'Clariana de Cardener', 'Llobera', 'La Molsosa', 'Castellar de la Ribera', 'Odèn', 'Guixers', 'Pinell de Solsonès', 'La Coma i la Pedra', 'Navès']],
  [35, 'Tarragonès', 8, ['Tarragona', 'Salou', 'Torredembarra', 'Altafulla', 'Vila-seca', 'Constantí', 'La Canonja', 'El Catllar', 'La Pobla de Montornès', 'Creixell', 'Roda de Berà', 'La Riera de Gaià', 'Perafort', 'El Morell', 'Vespella de Gaià', 'Salomó', 'La Secuita', 'Els Pallaresos', 'La Nou de Gaià', 'Renau', 'La Pobla de Mafumet', 'El Rourell']],
  [36, 'Terra Alta', 9, ['Gandesa', 'Batea', 'Horta de Sant Joan', 'Arnes', 'Vilalba dels Arcs', 'Prat de Comte', 'Corbera d\'Ebre', 'La Fatarella', 'La Pobla de Massaluca', 'Caseres', 'Bot', 'El Pinell de Brai']],
  [37, 'Barcelonès', 5, ['Barcelona', 'L\'Hospitalet de Llobregat', 'Badalona', 'Santa Coloma de Gramenet', 'Sant Adrià de Besòs']],
  [38, 'Urgell', 7, ['Tàrrega', 'Agramunt', 'Bellpuig', 'Verdú', 'Anglesola', 'Preixana', 'Maldà', 'Ossó de Sió', 'Puigverd d\'Agramunt', 'Tornabous', 'Vilagrassa', 'Castellserà', 'Belianes', 'Ciutadilla', 'Nalec', 'Sant Martí de Riucorb', 'Vallbona de les Monges', 'Els Omells de na Gaia', 'La Fuliola', 'Guimerà']],
  [39, 'Val d\'Aran', 7, ['Vielha e Mijaran', 'Naut Aran', 'Bossòst', 'Les', 'Es Bòrdes', 'Arres', 'Bausen', 'Canejan', 'Vilamòs']],
  [40, 'Vallès Occidental', 5, ['Sabadell', 'Terrassa', 'Sant Cugat del Vallès', 'Rubí', 'Cerdanyola del Vallès', 'Ripollet', 'Castellar del Vallès', 'Sentmenat', 'Sant Llorenç Savall', 'Barberà del Vallès', 'Montcada i Reixac', 'Viladecavalls', 'Matadepera', 'Palau-solità i Plegamans', 'Polinyà', 'Rellinars', 'Vacarisses', 'Gallifa', 'Ullastrell', 'Castellbisbal', 'Sant Quirze del Vallès', 'Badia del Vallès', 'Santa Perpètua de Mogoda']],
  [41, 'Vallès Oriental', 5, ['Granollers', 'Mollet del Vallès', 'Cardedeu', 'La Garriga', 'Sant Celoni', 'Caldes de Montbui', 'Parets del Vallès', 'La Roca del Vallès', 'Montornès del Vallès', 'Montmeló', 'Llinars del Vallès', 'Sant Antoni de Vilamajor', 'Figaró-Montmany', 'Gualba', 'Castellterçol', 'Sant Feliu de Codines', 'Montseny', 'Fogars de Montclús', 'Martorelles', 'Santa Maria de Martorelles', 'Sant Fost de Campsentelles', 'Vallromanes', 'Bigues i Riells del Fai', 'Lliçà d\'Amunt', 'Lliçà de Vall', 'L\'Ametlla del Vallès', 'Les Franqueses del Vallès', 'Canovelles', 'La Llagosta', 'Sant Pere de Vilamajor', 'Vallgorguina', 'Campins', 'Tagamanent', 'Santa Eulàlia de Ronçana', 'Sant Esteve de Palautordera', 'Santa Maria de Palautordera', 'Vilalba Sasserra', 'Fogars de la Selva', 'Cànoves i Samalús', 'Sant Quirze Safaja', 'Vilanova del Vallès']],
];

// The 28 zones of the Madrid region: seven zones of three districts in the
// capital, then the outer zones by area. Area code as the place lists write
// it: 8 capital, 9 north, A south, B east, C west. Each zone is named by up
// to three localities; for the capital these are districts.
export const ZONAS = [
  [1, '8', ['Centro', 'Chamberí', 'Salamanca']],
  [2, '8', ['Arganzuela', 'Retiro', 'Moratalaz']],
  [3, '8', ['Chamartín', 'Tetuán', 'Fuencarral-El Pardo']],
  [4, '8', ['Moncloa-Aravaca', 'Latina', 'Carabanchel']],
  [5, '8', ['Usera', 'Villaverde', 'Puente de Vallecas']],
  [6, '8', ['Villa de Vallecas', 'Vicálvaro', 'San Blas-Canillejas']],
  [7, '8', ['Ciudad Lineal', 'Hortaleza', 'Barajas']],
  [8, '9', ['Alcobendas', 'San Sebastián de los Reyes', 'Algete']],
  [9, '9', ['Tres Cantos', 'Colmenar Viejo', 'Soto del Real']],
  [10, '9', ['Buitrago del Lozoya', 'Lozoyuela-Navas-Sieteiglesias', 'Rascafría']],
  [11, '9', ['Torrelaguna', 'El Molar', 'Talamanca de Jarama']],
  [12, '9', ['Manzanares el Real', 'Guadalix de la Sierra', 'Miraflores de la Sierra']],
  [13, 'A', ['Getafe', 'Pinto', 'Valdemoro']],
  [14, 'A', ['Leganés', 'Fuenlabrada']],
  [15, 'A', ['Alcorcón', 'Móstoles']],
  [16, 'A', ['Parla', 'Humanes de Madrid', 'Griñón']],
  [17, 'A', ['Aranjuez', 'Ciempozuelos', 'San Martín de la Vega']],
  [18, 'A', ['Navalcarnero', 'Arroyomolinos', 'Moraleja de Enmedio']],
  [19, 'B', ['Alcalá de Henares', 'Meco', 'Camarma de Esteruelas']],
  [20, 'B', ['Torrejón de Ardoz', 'San Fernando de Henares', 'Coslada']],
  [21, 'B', ['Rivas-Vaciamadrid', 'Arganda del Rey', 'Velilla de San Antonio']],
  [22, 'B', ['Villarejo de Salvanés', 'Chinchón', 'Colmenar de Oreja']],
  [23, 'B', ['Nuevo Baztán', 'Villalbilla', 'Campo Real']],
  [24, 'C', ['Pozuelo de Alarcón', 'Majadahonda', 'Las Rozas de Madrid']],
  [25, 'C', ['Boadilla del Monte', 'Villaviciosa de Odón', 'Brunete']],
  [26, 'C', ['Collado Villalba', 'Galapagar', 'Torrelodones']],
  [27, 'C', ['San Lorenzo de El Escorial', 'El Escorial', 'Guadarrama']],
  [28, 'C', ['San Martín de Valdeiglesias', 'Villa del Prado', 'Aldea del Fresno']],
];

// Rough centres of the capital's districts (longitude, latitude): the
// municipality of Madrid is one polygon, so its pixels go to the nearest.
export const DISTRITOS = {
  'Centro': [-3.707, 40.415], 'Chamberí': [-3.704, 40.436], 'Salamanca': [-3.676, 40.430],
  'Arganzuela': [-3.699, 40.398], 'Retiro': [-3.676, 40.410], 'Moratalaz': [-3.644, 40.407],
  'Chamartín': [-3.677, 40.459], 'Tetuán': [-3.701, 40.461], 'Fuencarral-El Pardo': [-3.74, 40.53],
  'Moncloa-Aravaca': [-3.76, 40.45], 'Latina': [-3.76, 40.39], 'Carabanchel': [-3.735, 40.378],
  'Usera': [-3.707, 40.381], 'Villaverde': [-3.700, 40.345], 'Puente de Vallecas': [-3.658, 40.390],
  'Villa de Vallecas': [-3.61, 40.36], 'Vicálvaro': [-3.58, 40.40], 'San Blas-Canillejas': [-3.61, 40.435],
  'Ciudad Lineal': [-3.650, 40.445], 'Hortaleza': [-3.645, 40.478], 'Barajas': [-3.580, 40.475],
};

// Outer municipalities of the Madrid region that the nearest-locality rule
// would put in the wrong zone, given by hand.
export const ZONA_EXTRA = {
  'Paracuellos de Jarama': 8, 'Cobeña': 8, 'Ajalvir': 19, 'Daganzo de Arriba': 19,
  'Mejorada del Campo': 21, 'Loeches': 23,
};
