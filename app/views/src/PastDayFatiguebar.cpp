#include "views/PastDayFatiguebar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "engine/SharePercents.h"
#include "views/ChartFont.h"
#include "views/ChartTip.h"
#include "views/PaintedTexts.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int kFontPx = 12;
constexpr int kBelowBaseline = 112;
constexpr int kAboveTop = 38;
constexpr int kFirstBarX = 30;
constexpr int kBarStep = 55;
constexpr int kAxisLeft = 19;
constexpr int kAxisRight = 239;
constexpr int kLegendBelowBaseline = 44;
constexpr int kSwatch = 10;
constexpr int kSwatchToText = 15;
constexpr int kLegendSpacing = 10;  // between an entry's word and the next swatch
constexpr int kLegendMargin = 4;
constexpr int kLegendRowGap = 4;
constexpr int kWordWidth = kBarStep - 4;
constexpr int kWordGap = 4;  // between the words of neighbouring bars
const QColor kText(116, 116, 116);
const char* const kTipStyle =
    "background:rgba(255,255,255,122);border:1px solid rgb(219,219,219);border-radius:5px;font-size:14px;"
    "\t\tcolor:rgb(116,116,116);padding-left:4px;padding-right:4px;padding-top:3px;padding-bottom:5px;";
}  // namespace

PastDayFatiguebar::PastDayFatiguebar(QWidget* parent) : QWidget(parent), m_tipLabel(new QLabel(this)) {
    m_tipLabel->hide();
    setMouseTracking(true);
}

PastDayFatiguebar::~PastDayFatiguebar() = default;

void PastDayFatiguebar::setData(const QList<float>& shares, const QList<QColor>& colours, const QStringList& labels,
                                const QStringList& tips) {
    // A period without a sample has every share 0: no bars, nothing to point at.
    const bool noData = std::all_of(shares.begin(), shares.end(), [](float share) { return share == 0.0f; });
    m_percents.clear();
    for (float share : shares) m_percents.append(noData ? 0 : wholePercent(share));
    if (!noData) completeToHundred(m_percents);
    m_colours = colours;
    m_labels = labels;
    m_tips = tips;
    m_bars.clear();
    m_tipLabel->hide();
    update();
}

void PastDayFatiguebar::paintEvent(QPaintEvent*) {
    PaintedTexts texts(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(chartFont(kFontPx));
    const QFontMetrics metrics = painter.fontMetrics();
    const int fontHeight = metrics.height();

    m_bars.clear();
    const int baseline = height() - kBelowBaseline;
    const int plotHeight = baseline - kAboveTop;
    for (int i = 0; i < m_percents.size(); ++i) {
        const int x = kFirstBarX + kBarStep * i;
        const float raised = static_cast<float>(plotHeight) * (static_cast<float>(m_percents[i]) / 100.0f);
        const int top = static_cast<int>(static_cast<float>(baseline) - raised);
        if (baseline - top > 0) {
            painter.setPen(m_colours[i]);
            painter.setBrush(QBrush(m_colours[i], Qt::SolidPattern));
            painter.drawRect(x, top, kBarWidth, baseline - top);
        }
        m_bars.append({m_labels[i], m_tips[i], m_percents[i], QRect(x, top, kBarWidth, baseline - top)});
    }

    // Each level's word under its bar, in a box of the bar's step on up to two lines; a single word
    // wider than the step widens its box (the box clips what leaves it), and words that would touch
    // their neighbours move apart as little as they must, staying inside the chart.
    const int count = static_cast<int>(m_labels.size());
    std::vector<double> boxWidths(count), halves(count), centres(count);
    for (int i = 0; i < count; ++i) {
        int widestWord = 0;
        for (const QString& part : m_labels[i].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, metrics.horizontalAdvance(part) + 1);
        boxWidths[i] = std::max(kWordWidth, widestWord);
        halves[i] = std::min<double>(boxWidths[i], metrics.horizontalAdvance(m_labels[i]) + 1) / 2;
        centres[i] = kFirstBarX + kBarStep * i + kBarWidth / 2.0;
    }
    for (int i = 1; i < count; ++i)
        centres[i] = std::max(centres[i], centres[i - 1] + halves[i - 1] + kWordGap + halves[i]);
    for (int i = count - 1; i >= 0; --i) {
        const double right = i + 1 < count ? centres[i + 1] - halves[i + 1] - kWordGap : width();
        centres[i] = std::max(std::min(centres[i], right - halves[i]), halves[i]);
    }
    painter.setPen(kText);
    for (int i = 0; i < count; ++i) {
        const QRectF word(centres[i] - boxWidths[i] / 2, baseline + 2, boxWidths[i], 2 * fontHeight + 2);
        texts.draw(painter, word, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_labels[i]);
    }

    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.drawLine(kAxisLeft, baseline, kAxisRight, baseline);

    // The legend in rows as wide as the chart, each centred; a row holds at least one entry. As few
    // rows as the width allows, the entries spread over them evenly where they fit so (a last word
    // alone on its row reads as cut off from the others), else as many on each row as fit.
    QList<int> widths;  // swatch, gap and word
    for (const QString& label : m_labels)
        widths.append(kSwatchToText + metrics.horizontalAdvance(label + QLatin1Char(' ')));
    const int room = width() - 2 * kLegendMargin;
    const int entries = static_cast<int>(m_labels.size());
    const auto widthOf = [&](int first, int last) {
        int w = widths[first];
        for (int k = first + 1; k <= last; ++k) w += kLegendSpacing + widths[k];
        return w;
    };
    const auto fullRowEnd = [&](int first) {
        int last = first;
        while (last + 1 < entries && widthOf(first, last + 1) <= room) ++last;
        return last;
    };
    QList<int> rowEnds;  // the last entry of each row
    for (int first = 0; first < entries; first = rowEnds.last() + 1) rowEnds.append(fullRowEnd(first));
    QList<int> evenEnds;
    bool evenFits = true;
    for (int row = 0, first = 0; row < rowEnds.size(); ++row, first = evenEnds.last() + 1) {
        const int rowsLeft = static_cast<int>(rowEnds.size()) - row;
        evenEnds.append(first + (entries - first + rowsLeft - 1) / rowsLeft - 1);
        evenFits = evenFits && widthOf(first, evenEnds.last()) <= room;
    }
    if (evenFits) rowEnds = evenEnds;
    int y = baseline + kLegendBelowBaseline;
    for (int row = 0, first = 0; row < rowEnds.size(); first = rowEnds[row++] + 1, y += fontHeight + kLegendRowGap) {
        const int last = rowEnds[row];
        const int rowWidth = widthOf(first, last);
        int x = (width() - rowWidth) / 2;
        for (int k = first; k <= last; ++k) {
            painter.setPen(m_colours[k]);
            painter.setBrush(QBrush(m_colours[k], Qt::SolidPattern));
            painter.drawRect(x, y, kSwatch, kSwatch);
            painter.setPen(kText);
            texts.draw(
                painter,
                QRect(x + kSwatchToText, y + (kSwatch - fontHeight) / 2 - 1, widths[k] - kSwatchToText, fontHeight),
                Qt::AlignLeft | Qt::AlignTop, m_labels[k]);
            x += widths[k] + kLegendSpacing;
        }
    }
}

void PastDayFatiguebar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->pos();
    for (const FatigueLevelBar& bar : m_bars) {
        if (strictlyInside(bar.rect, p)) {
            showTip(bar);
            return;
        }
        m_tipLabel->hide();
    }
}

void PastDayFatiguebar::showTip(const FatigueLevelBar& bar) {
    m_tipLabel->setText(QStringLiteral("<p style='line-height:20px;'>") +
                        tr("%1: %2%").arg(bar.tip, QString::number(bar.percent)) + QStringLiteral("</p>"));
    m_tipLabel->setStyleSheet(QString::fromLatin1(kTipStyle));
    m_tipLabel->adjustSize();
    m_tipLabel->move(keepTipInside(tipAboveBar(bar.rect, m_tipLabel->size()), m_tipLabel->size(), size(), true));
    m_tipLabel->show();
}
