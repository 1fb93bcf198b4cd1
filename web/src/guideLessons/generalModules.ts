// The settings and map modules of the guide, written in Turkish for this app.
import { mapVisual, page, settingsVisual, tactics, type GuideModule } from "./guideTypes";

const on = "Açık";
const off = "Kapalı";

export const SETTINGS_MODULE: GuideModule = {
  id: "settings",
  labelKey: "guide.mod.settings",
  hintKey: "guide.mod.settings.hint",
  group: "general",
  summary: "Akıcı görüntü, doğru tuş ayarları ve role uygun arayüz ile her maça aynı rahatlıkla başla.",
  pages: [
    page(
      "graphics",
      "Görüntü ayarları kararlı kare hızı ve net okunabilir bir ekran içindir; güzel görüntü ikinci sırada gelir.",
      tactics([
        [
          "gfx-fps-stability",
          "B",
          "Kare hızını sabitle",
          "Dalgalanan kare hızı, yüksek ama düzensiz kare hızından daha çok hata yaptırır.",
          "Takım savaşında ekran takılıyor ve yetenekleri geç kullanıyorsun.",
          [
            "Video sekmesinde kare hızı sınırını monitörünün yenileme hızına ayarla.",
            "Dikey eşitlemeyi kapalı tut ki girdi gecikmesi artmasın.",
            "Bir antrenman maçında takım savaşı anında kare hızını gözle.",
          ],
          "Savaşta kare hızı belirgin biçimde düşmüyor.",
          "Sınırı kaldırıp ekran kartını sürekli tam yükte çalıştırmak.",
          settingsVisual(
            ["Video", "Kare Hızı Sınırı"],
            [
              { label: "Kare Hızı Sınırı", value: "144", focus: true },
              { label: "Dikey Eşitleme", value: off },
            ],
          ),
        ],
        [
          "gfx-shadows",
          "B",
          "Gölgeleri kıs",
          "Gölgeler çok işlem ister ve oyunda bilgi taşımaz.",
          "Eski bir dizüstünde koridorda dalga geldiğinde görüntü yavaşlıyor.",
          [
            "Video sekmesinde gölge kalitesini en düşüğe indir.",
            "Efekt kalitesini orta seviyede bırak ki yetenekler okunabilsin.",
            "Değişiklikten sonra bir maçta akıcılığı karşılaştır.",
          ],
          "Görüntü akıcı, yetenek efektleri hâlâ net.",
          "Efektleri de en düşüğe indirip rakip yeteneklerini görmez hâle gelmek.",
          settingsVisual(
            ["Video", "Gölgeler"],
            [
              { label: "Gölge Kalitesi", value: "Çok Düşük", focus: true },
              { label: "Efekt Kalitesi", value: "Orta" },
            ],
          ),
        ],
        [
          "gfx-colorblind",
          "B",
          "Renk körlüğü modunu dene",
          "Bu mod can barlarını ve bazı efektleri daha ayırt edilebilir renklerle gösterir.",
          "Kalabalık savaşta rakip ve dost yetenekleri birbirine karışıyor.",
          [
            "Video sekmesinde renk körlüğü modunu aç.",
            "Bir antrenman maçında can barlarının okunurluğunu kontrol et.",
            "Fark yaratmıyorsa kapatıp eski düzene dön.",
          ],
          "Kalabalık savaşta dost ve rakibi hemen ayırt ediyorsun.",
          "Denemeden kesin bir karar vermek.",
          settingsVisual(
            ["Video", "Renk Körlüğü Modu"],
            [{ label: "Renk Körlüğü Modu", value: on, focus: true }],
          ),
        ],
        [
          "gfx-hud-scale",
          "I",
          "Arayüz ölçeğini ayarla",
          "Doğru ölçek ekranın ortasını açık tutar, bilgiyi de okunabilir bırakır.",
          "Büyük arayüz savaş alanının bir kısmını kapatıyor.",
          [
            "Arayüz sekmesinde genel arayüz ölçeğini biraz küçült.",
            "Mini harita ölçeğini tek bakışta okunacak kadar büyüt.",
            "Sohbet ölçeğini küçük tutarak alanı boşalt.",
          ],
          "Mini harita büyük, ekranın ortası açık.",
          "Mini haritayı küçültüp haritayı takip etmeyi bırakmak.",
          settingsVisual(
            ["Arayüz", "Arayüz Ölçeği"],
            [
              { label: "Arayüz Ölçeği", value: "40", focus: true },
              { label: "Mini Harita Ölçeği", value: "80" },
              { label: "Sohbet Ölçeği", value: "30" },
            ],
          ),
        ],
      ]),
    ),
    page(
      "input",
      "Tuş ayarları her tıklamanın istediğin hedefe gitmesini sağlar; bir kere kur, sonra alışkanlık hâline getir.",
      tactics([
        [
          "in-attack-move",
          "I",
          "Saldırı yürüyüşünü imlece bağla",
          "Saldırı yürüyüşü imlece en yakın hedefe vurur ve yanlışlıkla yürümeni engeller.",
          "Kovalamada rakip yerine yere tıklayıp duruyorsun.",
          [
            "Kısayol Tuşları sekmesinde saldırı yürüyüşüne rahat bir tuş ata.",
            "Oyun sekmesinde saldırı yürüyüşünü imlece göre hedefle seçeneğini aç.",
            "Antrenman aracında hedef kuklası etrafında vur-kaç çalış.",
          ],
          "Kovalamada hiç yere tıklamadan vuruyorsun.",
          "Tuşu çok uzak bir yere atayıp kullanmamak.",
          settingsVisual(
            ["Kısayol Tuşları", "Saldırı Yürüyüşü"],
            [
              { label: "Saldırı Yürüyüşü", value: "A", focus: true },
              { label: "İmlece Göre Hedefle", value: on },
            ],
          ),
        ],
        [
          "in-target-champions",
          "I",
          "Yalnızca şampiyonları hedefle",
          "Bu tuş basılıyken saldırıların minyonlara değil şampiyonlara gider.",
          "Minyon kalabalığında rakibe vurmak isterken minyona vuruyorsun.",
          [
            "Kısayol Tuşları sekmesinde yalnızca şampiyonları hedefle tuşunu bul.",
            "Kolay basılan bir tuş ata.",
            "Takas yaparken bu tuşa basılı tutarak vur.",
          ],
          "Kalabalıkta vuruşların rakip şampiyona gidiyor.",
          "Tuşu savaşta unutup yine minyona vurmak.",
          settingsVisual(
            ["Kısayol Tuşları", "Yalnızca Şampiyonları Hedefle"],
            [{ label: "Yalnızca Şampiyonları Hedefle", value: "`", focus: true }],
          ),
        ],
        [
          "in-error-report",
          "B",
          "Hatalı tıklamaları azalt",
          "Sağ tık ile hareket ve saldırı aynı tuştadır; imleç boyutu isabeti etkiler.",
          "Küçük imleç yüzünden yanlış yere tıklıyorsun.",
          [
            "Oyun sekmesinde imleç boyutunu biraz büyüt.",
            "Hareket tıklamalarını gösteren işaretleri açık tut.",
            "Bir maçta tıklamalarının nereye gittiğine dikkat et.",
          ],
          "İmleci savaşta kaybetmiyorsun.",
          "İmleci çok büyütüp hedefleri kapatmak.",
          settingsVisual(
            ["Oyun", "İmleç Boyutu"],
            [
              { label: "İmleç Boyutu", value: "60", focus: true },
              { label: "Hareket Tıklaması Göster", value: on },
            ],
          ),
        ],
        [
          "in-quickcast-indicator",
          "P",
          "Göstergeli hızlı kullanım",
          "Tuşa basılıyken menzil görünür, bırakınca yetenek çıkar; hız ve isabet birlikte gelir.",
          "Hızlı kullanımda menzili yanlış tahmin edip ıskalıyorsun.",
          [
            "Kısayol Tuşları sekmesinde yetenekleri göstergeli hızlı kullanıma al.",
            "Antrenman aracında her yeteneği menzil sınırında dene.",
            "Hedefi seçtikten sonra tuşu bırakarak kullan.",
          ],
          "Iskalama sayın azaldı, hızın düşmedi.",
          "Tuşu bırakmayı geciktirip fırsatı kaçırmak.",
          settingsVisual(
            ["Kısayol Tuşları", "Hızlı Kullanım"],
            [
              { label: "Q", value: "Göstergeli Hızlı Kullanım", focus: true },
              { label: "W", value: "Göstergeli Hızlı Kullanım" },
              { label: "E", value: "Göstergeli Hızlı Kullanım" },
            ],
          ),
        ],
      ]),
    ),
    page(
      "roleSetup",
      "Her rol ekranda farklı bilgiye bakar; ayarları rolüne göre küçük dokunuşlarla tamamla.",
      tactics([
        [
          "role-adc-setup",
          "I",
          "Nişancı için saldırı menzili",
          "Saldırı menzilini görmek doğru mesafede durmanı kolaylaştırır.",
          "Rakibe vurmak için fazla yaklaşıyorsun.",
          [
            "Kısayol Tuşları sekmesinde saldırı menzilini göster tuşunu bul.",
            "Menzili sürekli göster seçeneğini aç.",
            "Koridorda menzilinin kenarından vurmaya çalış.",
          ],
          "Vuruşlarını menzilin kenarından yapıyorsun.",
          "Menzilin içine girip rakip desteğe yakalanmak.",
          settingsVisual(
            ["Kısayol Tuşları", "Saldırı Menzili"],
            [{ label: "Saldırı Menzilini Göster", value: on, focus: true }],
          ),
        ],
        [
          "role-support-setup",
          "I",
          "Destek için kendine yetenek",
          "Kalkan ve iyileştirmeyi hızla kendine ya da dostuna vermek için ayrı tuş gerekir.",
          "Kendine kalkan atmak isterken hedef seçmekle uğraşıyorsun.",
          [
            "Kısayol Tuşları sekmesinde kendine yetenek kullanma tuşunu ayarla.",
            "Dostları seçmek için F tuşlarını kullanmayı dene.",
            "Antrenmanda kalkan-iyileştirme sırasını çalış.",
          ],
          "Kalkanı düşünmeden kendine verebiliyorsun.",
          "Bu tuşu savaşta hiç kullanmamak.",
          settingsVisual(
            ["Kısayol Tuşları", "Kendine Kullan"],
            [{ label: "Kendine Kullan", value: "Alt", focus: true }],
          ),
        ],
        [
          "role-jungle-setup",
          "P",
          "Ormancı için kamera",
          "Kamerayı kilitsiz kullanmak haritanın farklı yerlerini hızla kontrol etmeni sağlar.",
          "Kamp kesmeye odaklanırken koridorları göremiyorsun.",
          [
            "Oyun sekmesinde kamera kilidini kapat.",
            "Boşluk tuşuyla kamerayı şampiyonuna geri getirmeyi alışkanlık yap.",
            "Her kamp arasında koridorlara kısa bir bakış at.",
          ],
          "Kamp keserken koridor durumunu biliyorsun.",
          "Kamerayı kilitsiz bırakıp kendi şampiyonunu kaybetmek.",
          settingsVisual(
            ["Oyun", "Kamera Kilidi"],
            [
              { label: "Kamera Kilidi", value: off, focus: true },
              { label: "Kamera Hızı", value: "55" },
            ],
          ),
        ],
        [
          "role-solo-setup",
          "P",
          "Tek koridor için bekleme süreleri",
          "Rakibin yetenek ve büyü sürelerini görmek doğru takas anını gösterir.",
          "Rakibin sıçrama yeteneği olmadan üzerine gitmeyi kaçırıyorsun.",
          [
            "Arayüz sekmesinde düşman bekleme sürelerini göster seçeneğini aç.",
            "Takastan önce rakibin can barının altındaki süreleri kontrol et.",
            "Önemli bir yetenek beklemedeyken saldır.",
          ],
          "Takaslarını rakibin yetenekleri beklemedeyken yapıyorsun.",
          "Süreleri görüp yine de rastgele saldırmak.",
          settingsVisual(
            ["Arayüz", "Bekleme Süreleri"],
            [{ label: "Düşman Bekleme Sürelerini Göster", value: on, focus: true }],
          ),
        ],
      ]),
    ),
  ],
};

export const MAP_MODULE: GuideModule = {
  id: "map",
  labelKey: "guide.mod.map",
  hintKey: "guide.mod.map.hint",
  group: "general",
  summary: "Görüş, nehir kontrolü ve ormancı takibi ile haritayı okumayı öğren; sürprizleri en aza indir.",
  pages: [
    page(
      "wardEarly",
      "İlk dakikalardaki totemler rakip ormancının yolunu gösterir ve koridorunu güvende tutar.",
      tactics([
        [
          "map-tri-bush",
          "B",
          "Üçlü çalıyı kontrol et",
          "Üçlü çalı, ormancının koridora en sık girdiği yoldur.",
          "Rakip ormancı arkandan gelip seni yakalıyor.",
          [
            "Koridora giderken üçlü çalıya bir totem bırak.",
            "Totem süresini akılda tut.",
            "Totem bitince yenisini hazırla.",
          ],
          "Rakip ormancı gelmeden onu görüyorsun.",
          "Totemi koridorun ortasına atıp işe yaramaz yerde harcamak.",
          mapVisual("Üçlü çalı totemi", [
            { label: "Üçlü çalı", x: 30, y: 78, tone: "accent" },
            { label: "Alt koridor", x: 70, y: 90, tone: "good" },
          ]),
        ],
        [
          "map-first-ward-timing",
          "B",
          "İlk totem zamanı",
          "Rakip ormancı ilk turunu bitirdiğinde koridorlara yaklaşır.",
          "Üçüncü dakikada beklenmedik bir baskınla karşılaşıyorsun.",
          [
            "İlk totemini ikinci dakika civarında kullan.",
            "Nehir girişini görecek bir yer seç.",
            "Rakip ormancı görünürse takımına haber ver.",
          ],
          "Üçüncü dakika baskınını önceden görüyorsun.",
          "Totemi ilk saniyelerde harcayıp kritik anda görüşsüz kalmak.",
          mapVisual("İlk baskın zamanı", [
            { label: "Nehir girişi", x: 45, y: 55, tone: "warn" },
            { label: "Senin koridorun", x: 50, y: 50, tone: "good" },
          ]),
        ],
        [
          "map-ward-before-push",
          "I",
          "İtmeden önce görüş",
          "Dalgayı rakip kuleye iterken geri çekilme yolunu görmek gerekir.",
          "Dalgayı ittikten sonra yan çalıdan yakalanıyorsun.",
          [
            "İtmeye başlamadan önce yan çalıya ya da nehre totem bırak.",
            "Dalga kuleye ulaşınca hemen geri çekil.",
            "Totem rakibi gösterirse itmeyi bırak.",
          ],
          "İttikten sonra güvenle geri dönüyorsun.",
          "Görüşsüz itip koridorun ortasında yakalanmak.",
          mapVisual("İtmeden önce totem", [
            { label: "Yan çalı", x: 40, y: 40, tone: "accent" },
            { label: "Rakip kule", x: 60, y: 35, tone: "danger" },
          ]),
        ],
        [
          "map-control-ward-habit",
          "B",
          "Her dönüşte kontrol totemi",
          "Kontrol totemi ucuzdur ve rakip totemleri ortaya çıkarır.",
          "Rakip seni hep görüyor ama sen onu göremiyorsun.",
          [
            "Her üsse dönüşte bir kontrol totemi al.",
            "Onu nehirde ya da koridor yanındaki çalıya koy.",
            "Bozulursa bir sonraki dönüşte yenisini al.",
          ],
          "Envanterinde hep bir kontrol totemi var.",
          "Kontrol totemini envanterde bekletmek.",
          mapVisual("Kontrol totemi noktaları", [
            { label: "Nehir çalısı", x: 48, y: 52, tone: "accent" },
            { label: "Yan çalı", x: 35, y: 65, tone: "good" },
          ]),
        ],
      ]),
    ),
    page(
      "wardRiver",
      "Nehir hedeflere giden yoldur; onu gören takım savaşın yerini seçer.",
      tactics([
        [
          "map-obj-prep",
          "I",
          "Hedeften önce hazırlık",
          "Ejderha ya da Baron'dan bir dakika önce görüş kurmak savaşı senin lehine çevirir.",
          "Ejderha savaşına görüşsüz giriyor ve kaybediyorsun.",
          [
            "Hedef çıkmadan bir dakika önce nehre totem bırak.",
            "Rakip totemlerini kontrol totemi ve tarayıcıyla temizle.",
            "Takımınla aynı anda hedefe yürü.",
          ],
          "Hedef çıktığında nehirde yalnızca sizin görüşünüz var.",
          "Hedef çıktıktan sonra totem atmaya çalışmak.",
          mapVisual(
            "Ejderha hazırlığı",
            [
              { label: "Ejderha", x: 67, y: 70, tone: "danger" },
              { label: "Nehir totemi", x: 58, y: 62, tone: "accent" },
              { label: "Giriş çalısı", x: 75, y: 60, tone: "good" },
            ],
            [
              {
                tone: "good",
                points: [
                  [50, 50],
                  [58, 62],
                  [67, 70],
                ],
              },
            ],
          ),
        ],
        [
          "map-deep-vs-defensive",
          "P",
          "Derin ya da savunma totemi",
          "Önde olan takım rakip ormana, geride olan kendi ormanına totem atar.",
          "Geride olduğun maçta rakip ormana totem atarken öldürülüyorsun.",
          [
            "Skor durumunu ve kule sayısını değerlendir.",
            "Öndeysen rakip ormanın girişlerine totem at.",
            "Gerideysen kendi ormanının girişlerini koru.",
          ],
          "Totem yerlerin maçın durumuna uyuyor.",
          "Geride olduğun hâlde tek başına rakip ormana girmek.",
          mapVisual("Derin ve savunma totemleri", [
            { label: "Derin totem", x: 70, y: 30, tone: "warn" },
            { label: "Savunma totemi", x: 30, y: 70, tone: "good" },
          ]),
        ],
        [
          "map-sweeper-discipline",
          "I",
          "Tarayıcıyı doğru kullan",
          "Tarayıcı rakip totemleri bulur; ama bir koridorda gezerken kullanılırsa boşa gider.",
          "Tarayıcıyı açtığında hiç totem bulamıyorsun.",
          [
            "Totemlerin olası yerlerine göre yolunu planla.",
            "Tarayıcıyı hedef çevresindeki çalılarda aç.",
            "Bulduğun totemi bozup yerine kendininkini koy.",
          ],
          "Her taramada en az bir totem buluyorsun.",
          "Tarayıcıyı üs dönüşünde açıp harcamak.",
          mapVisual(
            "Tarayıcı yolu",
            [
              { label: "Çalı 1", x: 55, y: 60, tone: "accent" },
              { label: "Çalı 2", x: 62, y: 66, tone: "accent" },
            ],
            [
              {
                tone: "warn",
                points: [
                  [50, 55],
                  [55, 60],
                  [62, 66],
                ],
              },
            ],
          ),
        ],
        [
          "map-vision-before-recall",
          "B",
          "Üsse dönmeden önce totem",
          "Dönmeden önce bıraktığın totem yokken ne olduğunu gösterir.",
          "Döndükten sonra koridorda neler olduğunu bilmiyorsun.",
          [
            "Üsse dönmeden önce kalan totemini bırak.",
            "Koridora giden yolu görecek bir yer seç.",
            "Dönüşte mini haritaya bak.",
          ],
          "Döndüğünde koridorun durumunu biliyorsun.",
          "Totem şarjını envanterde bırakıp dönmek.",
          mapVisual("Dönüş öncesi totem", [{ label: "Koridor yanı", x: 45, y: 45, tone: "good" }]),
        ],
      ]),
    ),
    page(
      "jungleTrack",
      "Rakip ormancının nerede olduğunu tahmin etmek, savunmada da saldırıda da en değerli bilgidir.",
      tactics([
        [
          "map-first-clear-logic",
          "I",
          "İlk turu tahmin et",
          "Ormancılar genellikle bir taraftan başlayıp diğer tarafta biter.",
          "Rakip ormancı üçüncü dakikada beklenmedik koridora geliyor.",
          [
            "Rakip ormancıyı ilk görüldüğü yerde not et.",
            "Başladığı taraftan en uzak koridoru tehlikeli kabul et.",
            "O koridora zamanında uyarı ver.",
          ],
          "İlk baskının yönünü önceden tahmin ediyorsun.",
          "Ormancının ilk görüldüğü yeri unutmak.",
          mapVisual(
            "Tam tur yolu",
            [
              { label: "Başlangıç", x: 25, y: 55, tone: "accent" },
              { label: "Bitiş", x: 60, y: 25, tone: "danger" },
            ],
            [
              {
                tone: "warn",
                points: [
                  [25, 55],
                  [35, 45],
                  [50, 35],
                  [60, 25],
                ],
              },
            ],
          ),
        ],
        [
          "map-track-by-lane-pressure",
          "P",
          "Koridor baskısından iz sür",
          "Ormancılar dalgası ileride olan koridorlara baskın yapar.",
          "Dalgan rakip kuleye yakınken baskın yiyorsun.",
          [
            "Hangi koridorların ileride olduğunu kontrol et.",
            "İleride olan koridora yakın kampları izle.",
            "Rakip ormancının gidebileceği yere önceden uyarı yap.",
          ],
          "Baskınları koridor durumuna bakarak tahmin ediyorsun.",
          "Yalnızca kendi koridoruna bakmak.",
          mapVisual("İleri koridorlar", [
            { label: "İleri koridor", x: 70, y: 25, tone: "danger" },
            { label: "Güvenli koridor", x: 25, y: 75, tone: "good" },
          ]),
        ],
        [
          "map-camp-timers",
          "I",
          "Kamp sürelerini kullan",
          "Kesilmiş bir kamp ormancının nereden geçtiğini ve ne zaman döneceğini söyler.",
          "Rakip ormancının nerede olduğunu bilmeden hareket ediyorsun.",
          [
            "Boş bir kamp gördüğünde zamanı not et.",
            "Kampın ne zaman yeniden çıkacağını hesapla.",
            "Ormancının o saatte oraya döneceğini varsay.",
          ],
          "Rakip ormancının yolunu kamplardan okuyorsun.",
          "Boş kampları görmezden gelmek.",
          mapVisual("Boş kamplar", [
            { label: "Boş kamp", x: 30, y: 40, tone: "warn" },
            { label: "Dolu kamp", x: 35, y: 60, tone: "good" },
          ]),
        ],
        [
          "map-ping-discipline",
          "B",
          "Doğru işaretle",
          "Kısa ve doğru işaretler takımına zaman kazandırır; fazla işaret dikkati dağıtır.",
          "Rakip ormancıyı gördün ama takımın haberdar olmadı.",
          [
            "Rakip ormancıyı görünce konumunu bir kez işaretle.",
            "Kayıp rakip için eksik işaretini kullan.",
            "Tehlike geçince işaretlemeyi bırak.",
          ],
          "Takımın işaretlerine hızla tepki veriyor.",
          "Aynı işareti arka arkaya basıp dikkati dağıtmak.",
          mapVisual("İşaret noktası", [{ label: "Görülen ormancı", x: 50, y: 50, tone: "danger" }]),
        ],
      ]),
    ),
    page(
      "mapLate",
      "Maçın sonunda tek bir karar maçı bitirebilir; haritayı bütün olarak düşün.",
      tactics([
        [
          "map-l-inhibitor-choice",
          "P",
          "Hangi inhibitörü alacağını seç",
          "Süper minyonların baskısı rakibi haritanın bir tarafına bağlar.",
          "Baron sonrası üç inhibitörü birden almaya çalışıp savaş kaybediyorsunuz.",
          [
            "Rakibin en zor savunacağı koridoru seç.",
            "Bir inhibitörü alıp güvenle geri çekil.",
            "Süper minyonlar baskı kurarken diğer hedefe yönel.",
          ],
          "İnhibitör sonrası savaş vermeden üsse dönebiliyorsunuz.",
          "Açgözlü davranıp tüm baskıyı tek savaşta kaybetmek.",
          mapVisual(
            "İnhibitör seçimi",
            [
              { label: "Alt inhibitör", x: 80, y: 20, tone: "accent" },
              { label: "Orta inhibitör", x: 75, y: 25, tone: "warn" },
              { label: "Üst inhibitör", x: 70, y: 15, tone: "warn" },
            ],
            [
              {
                tone: "accent",
                points: [
                  [60, 40],
                  [72, 28],
                  [80, 20],
                ],
              },
            ],
          ),
        ],
      ]),
    ),
  ],
};
