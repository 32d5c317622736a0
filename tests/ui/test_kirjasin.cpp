// The fixed-width face of the main window. Its controls were laid out on a cell of
// 8 x 16 pixels, and the texts padded with blanks line up only when every letter
// takes one cell: the goods list, the city lines, the shop tabs and the log.
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "pelaaja.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/form2.h"

using namespace markka;
using namespace markka::ui;

namespace {

constexpr int solu = 8;  // a letter's width in pixels

// Letters that the padded texts hold, the Finnish ones and the digits among them.
const QString kirjaimet = "Tavara: Hinta (S) ÄÖäö 0123456789,-. Wim";

// Colours a text takes when drawn black on white: two in a crisp face, more where
// its edges are smoothed.
int värejä(const QFont& kirjasin) {
  const QFontMetrics mitat(kirjasin);
  QImage kuva(mitat.horizontalAdvance(kirjaimet), mitat.height(), QImage::Format_RGB32);
  kuva.fill(Qt::white);
  QPainter piirtäjä(&kuva);
  piirtäjä.setFont(kirjasin);
  piirtäjä.setPen(Qt::black);
  piirtäjä.drawText(0, mitat.ascent(), kirjaimet);
  piirtäjä.end();
  QSet<QRgb> värit;
  for (int y = 0; y < kuva.height(); ++y)
    for (int x = 0; x < kuva.width(); ++x) värit.insert(kuva.pixel(x, y));
  return int(värit.size());
}

}  // namespace

class Kirjasin : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(installFinnish()); }

  // Regular, bold and underlined alike: one family, one cell, no smoothed edges.
  void everyPaddedTextTakesTheSameCrispCell_data() {
    QTest::addColumn<QString>("ohjain");
    for (const char* nimi :
         {"List1", "tapah", "nimi", "ravintola", "Label4(0)", "Label5(1)", "Label7(2)", "Label8(4)",
          "kaukaunim(3)", "kauvanha(0)", "kautavara1(3)", "kautavmäär5(4)"})
      QTest::newRow(nimi) << QString::fromUtf8(nimi);
  }
  void everyPaddedTextTakesTheSameCrispCell() {
    QFETCH(QString, ohjain);
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus);
    const QFont kirjasin = osa(pää, ohjain)->font();
    QCOMPARE(QFontInfo(kirjasin).family(), QFontInfo(osa(pää, "List1")->font()).family());
    const QFontMetrics mitat(kirjasin);
    for (const QChar kirjain : kirjaimet) QCOMPARE(mitat.horizontalAdvance(kirjain), solu);
    QVERIFY2(mitat.height() >= 15 && mitat.height() <= 16,
             qPrintable(QString::number(mitat.height())));
    QCOMPARE(värejä(kirjasin), 2);
  }

  void theLogIsBold() {
    Application sovellus;
    QVERIFY(QFontInfo(osa(aloitaPeli(sovellus), "tapah")->font()).bold());
  }

  // The shop captions were drawn to their boxes: "Kuinka vanha kauppa on" fills its
  // label to within a letter, and each caption's line fits the label's height.
  void shopCaptionsFitTheirLabels_data() {
    QTest::addColumn<QString>("ohjain");
    QTest::addColumn<bool>("täyttää");
    QTest::newRow("Label4") << "Label4(0)" << false;
    QTest::newRow("Label5") << "Label5(0)" << true;
    QTest::newRow("Label7") << "Label7(0)" << false;
    QTest::newRow("Label8") << "Label8(4)" << false;
  }
  void shopCaptionsFitTheirLabels() {
    QFETCH(QString, ohjain);
    QFETCH(bool, täyttää);
    Application sovellus;
    auto* nimike = osa<QLabel>(aloitaPeli(sovellus), ohjain);
    const QFontMetrics mitat(nimike->font());
    const int leveys = mitat.horizontalAdvance(nimike->text());
    QVERIFY2(leveys <= nimike->width(), qPrintable(QString::number(leveys)));
    if (täyttää) QVERIFY2(nimike->width() - leveys < solu, qPrintable(QString::number(leveys)));
    QVERIFY(mitat.height() <= nimike->height());
  }

  // The log holds 27 letters a line between its frame and its scroll bar.
  void theLogHolds27LettersALine() {
    Application sovellus;
    auto* loki = osa<QPlainTextEdit>(aloitaPeli(sovellus), "tapah");
    loki->setPlainText(QString(27, 'M') + '\n' + QString(28, 'M'));
    QTextDocument* teksti = loki->document();
    auto rivejä = [&](int kappale) {
      const QTextBlock lohko = teksti->findBlockByNumber(kappale);
      teksti->documentLayout()->blockBoundingRect(lohko);  // lays the paragraph out
      return lohko.layout()->lineCount();
    };
    QCOMPARE(rivejä(0), 1);
    QCOMPARE(rivejä(1), 2);
  }

  // All nineteen rows of the goods list show at once, with no scroll bar.
  void theGoodsListShowsEveryRow() {
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus, 2);  // "Tavarat"
    auto* lista = osa<QListWidget>(pää, "List1");
    QCOMPARE(lista->count(), 19);
    const QRect viimeinen = lista->visualItemRect(lista->item(18));
    QVERIFY2(lista->viewport()->rect().contains(viimeinen),
             qPrintable(QString("last row ends at %1").arg(viimeinen.bottom())));
    // A whole letter shows in each row: the cell's blank bottom line is all it may lose.
    QVERIFY(viimeinen.height() >= QFontMetrics(lista->font()).height() - 1);
  }
};

QTEST_MAIN(Kirjasin)
#include "test_kirjasin.moc"
