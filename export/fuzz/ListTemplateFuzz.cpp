// Fuzzes the list exports' template reading and filling: a template file's bytes as lines,
// the rows written after each line holding "INSERT", and the page's bytes. Checks:
// - every template line is written in its place, with each "~" made the creation line;
// - after each line holding "INSERT" (any letter case) come all the rows, each its opening
//   line, its cells with the values inserted escaped for HTML, and its closing line, and
//   nothing else is written;
// - the page's bytes read back as the same lines, and a template read, written and read
//   again gives the same lines.
#include <QDate>
#include <cstddef>
#include <cstdint>

#include "export/PageTemplates.h"
#include "platform/LocaleFormats.h"
#include "platform/fuzz/FuzzSupport.h"

using fuzzsupport::Fail;

namespace {

const exports::RowTemplate kRow{
    QStringLiteral("<tr height=21 style='mso-height-source:userset;height:15.95pt'>"),
    {QStringLiteral("  <td height=21 class=xl30 style='height:15.95pt'>INSERT</td>"),
     QStringLiteral("  <td class=xl30>INSERT INSERT</td>"), QStringLiteral("  <td>insert</td>")},
    QStringLiteral("</tr>")};

// Values as record text may hold them: the markers themselves, markup, Windows-1252 text.
const QList<QStringList> kCells = {
    {QStringLiteral("Biology"), QStringLiteral("INSERT ~"), QStringLiteral("x")},
    {QStringLiteral("<b>&amp;</b> \"q\""), QString(), QStringLiteral("caf\u00e9 \u20ac")},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = exports::SplitLines(input);
    const QDate today = fuzzsupport::FixedNow().date();
    const QStringList page = exports::FillListTemplate(lines, kRow, kCells, today);

    const QString created = QStringLiteral("Created on ") + platform::FormatLongDate(today);
    qsizetype at = 0;
    for (const QString& line : lines) {
        const QString expected = QString(line).replace(QLatin1Char('~'), created);
        if (page.value(at++) != expected)
            Fail("each template line is written in its place", expected);
        if (!line.contains(QStringLiteral("INSERT"), Qt::CaseInsensitive)) continue;
        for (const QStringList& values : kCells) {
            QStringList row{kRow.open};
            for (qsizetype k = 0; k < kRow.cells.size(); ++k) {
                QString value = values.value(k);
                exports::HtmlEncodeText(value);
                row << QString(kRow.cells.at(k)).replace(QStringLiteral("INSERT"), value);
            }
            row << kRow.close;
            for (const QString& r : row)
                if (page.value(at++) != r) Fail("after a marker line come the rows", r);
        }
    }
    if (at != page.size()) Fail("nothing else is written");

    if (exports::SplitLines(exports::EncodePage(page)) != page)
        Fail("the page's bytes read back as its lines");
    if (exports::SplitLines(exports::EncodePage(lines)) != lines)
        Fail("a template read and written reads back the same");
    return 0;
}
