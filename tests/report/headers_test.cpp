// Cells show their texts whole: the fixed texts of every shipped template's headers
// (title, page header, group and detail headers) fit their cells as the engine measures
// and draws them (a one-line cell holds its text on one line, a wrapping cell holds every
// line of it and no word is split), and the framed cells of a row that grows close it
// together.
#include "tests/report/helpers.h"

#include "platform/report/report.h"
#include "platform/report/reportmodel.h"
#include "platform/report/reportpaint.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace report;

namespace {

// A tenth of a millimetre for the rounding of the measures.
constexpr double Slack = 0.1;

bool isHeader(BandSpec::Kind kind)
{
    return kind == BandSpec::Title || kind == BandSpec::PageHeader || kind == BandSpec::GroupHeader ||
           kind == BandSpec::DetailHeader;
}

// What of the cell's fixed text does not show; empty when all of it does.
QString cutText(const ObjectSpec &o, double bandHeight)
{
    if (o.kind != ObjectSpec::Text || !o.text.isConstant() || o.text.parts.empty())
        return {};
    const QString text = o.text.parts[0].literal;
    if (text.trimmed().isEmpty())
        return {};
    // A size below zero runs to the band's edge; the page is wide enough for those.
    if (o.rect.width() <= 0)
        return {};
    const double height = o.rect.height() > 0 ? o.rect.height() : bandHeight - o.rect.top();
    const QRectF area = textArea(QRectF(o.rect.topLeft(), QSizeF(o.rect.width(), height)));
    if (!o.wrap) {
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (textWidth(line, o.font) > area.width() + Slack)
                return QStringLiteral("\"%1\" is %2 mm wide in %3 mm").arg(line).arg(textWidth(line, o.font), 0, 'f', 1).arg(area.width(), 0, 'f', 1);
    } else {
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (textWidth(word, o.font) > area.width() + Slack)
                return QStringLiteral("the word \"%1\" is %2 mm wide in %3 mm").arg(word).arg(textWidth(word, o.font), 0, 'f', 1).arg(area.width(), 0, 'f', 1);
    }
    const double need = textHeight(text, o.font, area.width(), o.wrap);
    if (!o.stretch && need > area.height() + Slack)
        return QStringLiteral("\"%1\" needs %2 mm of height in %3 mm")
            .arg(text)
            .arg(need, 0, 'f', 1)
            .arg(area.height(), 0, 'f', 1);
    return {};
}

QStringList shippedTemplates()
{
    QStringList files;
    for (const char *folder : {"fastreport", "repmand"}) {
        const QDir dir(QStringLiteral(REPORT_SHIPPED) + QLatin1Char('/') + QLatin1String(folder));
        for (const QString &f : dir.entryList({QStringLiteral("*.frf"), QStringLiteral("*.rep")}, QDir::Files))
            files << dir.filePath(f);
    }
    return files;
}

TEST(TemplateHeaders, EveryFixedHeaderTextFitsItsCell)
{
    const QStringList files = shippedTemplates();
    ASSERT_GT(files.size(), 50);
    QStringList faults;
    for (const QString &file : files) {
        const TemplateSpec layout = loadTemplate(file);
        for (const BandSpec &band : layout.bands) {
            if (!isHeader(band.kind))
                continue;
            for (const ObjectSpec &o : band.objects) {
                const QString cut = cutText(o, band.height);
                if (!cut.isEmpty())
                    faults << QFileInfo(file).fileName() + QLatin1Char(' ') + o.origin + QStringLiteral(": ") + cut;
            }
        }
    }
    for (const QString &f : faults)
        ADD_FAILURE() << f.toStdString();
}

TEST(TemplateRows, TheFramedCellsOfAGrownRowCloseTogether)
{
    // A timetable row: the day and room cells take two lines, the lecturers three.
    Dataset ds({{QStringLiteral("hari"), FieldType::String}, {QStringLiteral("dosen"), FieldType::String}});
    const int row = ds.appendRow();
    ds.setValue(row, 0, QStringLiteral("SENIN\nRABU"));
    ds.setValue(row, 1, QStringLiteral("ANDI\nBUDI\nCITRA"));
    ds.setActive(true);
    Report r;
    r.loadFromXml(R"(<report>
      <band type="master" dataset="d" height="6">
        <text x="0" w="10" h="6" frame="all">NO</text>
        <text x="10" w="22" h="6" frame="all" stretch="yes">[hari]</text>
        <text x="32" w="40" h="6" frame="all" stretch="yes">[dosen]</text>
        <text x="72" w="10" h="3">X</text>
      </band>
    </report>)", QStringLiteral("row.frf"));
    r.setDataset(QStringLiteral("d"), &ds);
    r.PrepareReport();
    const QList<PageItem> &items = r.prepared().pages.at(0).items;
    ASSERT_EQ(items.size(), 4);
    const double bottom = items[2].rect.bottom();
    EXPECT_GT(items[2].rect.height(), 6.5) << "three lines need more than six mm";
    EXPECT_NEAR(items[0].rect.bottom(), bottom, 0.001);
    EXPECT_NEAR(items[1].rect.bottom(), bottom, 0.001);
    // An unframed cell keeps its own height.
    EXPECT_NEAR(items[3].rect.height(), 3, 0.001);
}

} // namespace
