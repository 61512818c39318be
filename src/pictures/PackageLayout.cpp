// The package view's geometry: balls placed on a BGA grid or around a QFP/QFN outline,
// coloured by role and bank, with the swaps between them. Pure: no painting here.
#include "pictures/PackageLayout.h"

#include "core/TableColumns.h"
#include "formats/pinreport/PinReport.h"
#include "pinmap/BoardCheck.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>

namespace pinsync {

namespace {

constexpr double kPitch = PackageLayout::kPitch;
// A numbered package with pin numbers far beyond its pin count is drawn by rank, so that a
// stray "99999" cannot make a side thousands of pins long.
constexpr int kLargestPinNumber = 4096;

// A text marked with QT_TRANSLATE_NOOP("PackageLayout", ...) in the current language.
QString Translated(const char* text)
{
    return QCoreApplication::translate("PackageLayout", text);
}

DrawnRole RoleOfBall(const PackageData& package, const PackageBall& ball)
{
    switch (ball.role) {
    case BallRole::UserIo:
        if (ball.unusedIo)
            return DrawnRole::UnusedIo;
        // The pin report tells the I/Os this compile gave to the configuration; a package
        // file's doubled functions are no use of the ball, and it keeps its bank's colour.
        if (ball.configuration && package.kind == PackageFileKind::QuartusPinReport)
            return DrawnRole::Configuration;
        return DrawnRole::UserIo;
    case BallRole::Dedicated:
        return DrawnRole::Configuration;
    case BallRole::BankSupply:
    case BallRole::Power:
        return DrawnRole::Power;
    case BallRole::Ground:
        return DrawnRole::Ground;
    case BallRole::NoConnect:
    case BallRole::Reserved:
        return DrawnRole::NoConnect;
    case BallRole::Transceiver:
    case BallRole::Analog:
        return DrawnRole::Special;
    }
    return DrawnRole::UserIo;
}

// Without a report a ball's role is told by the board's net: ground and supply nets by
// their names, the rest taken as I/O.
DrawnRole RoleOfNet(const QString& net)
{
    if (net.contains(QLatin1String("GND"), Qt::CaseInsensitive)
        || net.contains(QLatin1String("VSS"), Qt::CaseInsensitive))
        return DrawnRole::Ground;
    if (!VoltagesInNetName(net).empty() || net.startsWith(QLatin1String("VCC"), Qt::CaseInsensitive)
        || net.startsWith(QLatin1String("VDD"), Qt::CaseInsensitive))
        return DrawnRole::Power;
    return DrawnRole::UserIo;
}

struct GridName {
    QString row;
    int column = 0;
};

std::optional<GridName> SplitGridName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]{1,3})(\\d{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return GridName{match.captured(1).toUpper(), match.captured(2).toInt()};
}

std::optional<int> PinNumber(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,6}$"));
    if (!pattern.match(name).hasMatch())
        return std::nullopt;
    return name.toInt();
}

class LayoutBuilder {
public:
    explicit LayoutBuilder(const PackageSources& sources) : m_sources(sources) {}

    PackageLayout Build()
    {
        AddPackageBalls();
        AddTableBalls();
        m_layout.Index();
        if (IsGrid())
            PlaceGrid();
        else
            PlacePerimeter();
        AddArrows();
        PlaceLegend();
        m_layout.Index();
        return std::move(m_layout);
    }

private:
    int AddBall(const QString& name)
    {
        const int found = Find(name);
        if (found >= 0)
            return found;
        DrawnBall ball;
        ball.name = name;
        m_layout.balls.push_back(ball);
        const int index = static_cast<int>(m_layout.balls.size()) - 1;
        m_ballIndex.insert(name.toUpper(), index);
        return index;
    }

    int BankIndex(const QString& bank)
    {
        if (bank.isEmpty())
            return -1;
        for (size_t i = 0; i < m_layout.banks.size(); ++i) {
            if (m_layout.banks[i].name.compare(bank, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        }
        DrawnBank added{bank, QString()};
        if (m_sources.package) {
            if (const std::optional<int> millivolts = m_sources.package->BankMillivolts(bank))
                added.voltage = VoltsText(*millivolts);
        }
        m_layout.banks.push_back(added);
        return static_cast<int>(m_layout.banks.size()) - 1;
    }

    void AddPackageBalls()
    {
        const PackageData* package = m_sources.package;
        if (!package) {
            m_layout.title = QCoreApplication::translate("PackageLayout",
                                                         "Корпус по таблицам (данных корпуса нет)");
            return;
        }
        m_layout.title =
            QStringList{package->design, package->device, package->package}.join(u' ').simplified();
        for (const PackageBank& bank : package->banks)
            BankIndex(bank.name);
        for (const PackageBall& packageBall : package->balls) {
            if (packageBall.location.isEmpty() || Find(packageBall.location) >= 0)
                continue;
            const int index = AddBall(packageBall.location);
            DrawnBall& ball = m_layout.balls[static_cast<size_t>(index)];
            // A pin report's function is already its signal ("tx(n)"); the other files name
            // the pin, shown after the signal placed on it.
            const bool signalAndPin =
                !packageBall.signal.isEmpty() && package->kind != PackageFileKind::QuartusPinReport;
            ball.usage = signalAndPin ? packageBall.signal + QStringLiteral(" (")
                                            + packageBall.function + u')'
                                      : packageBall.function;
            ball.role = RoleOfBall(*package, packageBall);
            ball.bank = BankIndex(packageBall.bank);
        }
    }

    int Find(const QString& name) const { return m_ballIndex.value(name.toUpper(), -1); }

    int TableBall(const QString& pin)
    {
        const QString name = pin.trimmed();
        if (name.isEmpty())
            return -1;
        const int found = Find(name);
        if (found >= 0)
            return found;
        const int added = AddBall(name);
        m_addedByTables.insert(added);
        return added;
    }

    void AddTableBalls()
    {
        if (const PinTable* net = m_sources.netTable) {
            for (int row = 1; row < net->RowCount(); ++row) {
                const QString& designator = net->Cell(kNetDesignatorColumn, row);
                if (!m_sources.designator.isEmpty()
                    && designator.trimmed().compare(m_sources.designator.trimmed(),
                                                    Qt::CaseInsensitive)
                           != 0)
                    continue;
                const int ball = TableBall(net->Cell(kNetPinColumn, row));
                if (ball < 0)
                    continue;
                QString& text = m_layout.balls[static_cast<size_t>(ball)].net;
                const QString& netName = net->Cell(kNetSignalColumn, row);
                if (!netName.isEmpty() && !text.split(QStringLiteral(", ")).contains(netName))
                    text = text.isEmpty() ? netName : text + QStringLiteral(", ") + netName;
            }
        }
        if (const PinTable* qsf = m_sources.qsfTable) {
            for (int row = 1; row < qsf->RowCount(); ++row) {
                const int ball = TableBall(qsf->Cell(kQsfPinColumn, row));
                if (ball >= 0) {
                    QString& text = m_layout.balls[static_cast<size_t>(ball)].signal;
                    const QString& signal = qsf->Cell(kQsfSignalColumn, row);
                    if (!signal.isEmpty())
                        text = text.isEmpty() ? signal : text + QStringLiteral(", ") + signal;
                }
                TableBall(qsf->Cell(kQsfNewPinColumn, row));
            }
        }
        for (int index : std::as_const(m_addedByTables)) {
            DrawnBall& ball = m_layout.balls[static_cast<size_t>(index)];
            ball.role = ball.signal.isEmpty() ? RoleOfNet(ball.net) : DrawnRole::UserIo;
        }
    }

    bool IsGrid() const
    {
        int grid = 0;
        int numbered = 0;
        for (const DrawnBall& ball : m_layout.balls) {
            if (SplitGridName(ball.name))
                ++grid;
            else if (PinNumber(ball.name))
                ++numbered;
        }
        return grid > 0 && grid >= numbered;
    }

    void PlaceGrid()
    {
        PackageLayout& layout = m_layout;
        layout.shape = PackageShape::Grid;
        QSet<QString> rowSet;
        std::map<int, bool> columnSet;
        for (const DrawnBall& ball : layout.balls) {
            if (const std::optional<GridName> name = SplitGridName(ball.name)) {
                rowSet.insert(name->row);
                columnSet[name->column] = true;
            }
        }
        layout.rows = QStringList(rowSet.begin(), rowSet.end());
        std::sort(layout.rows.begin(), layout.rows.end(), RowNameLess);
        QHash<int, int> columnIndex;
        for (const auto& [column, used] : columnSet) {
            columnIndex.insert(column, static_cast<int>(layout.columns.size()));
            layout.columns.append(QString::number(column));
        }
        QHash<QString, int> rowIndex;
        for (int i = 0; i < layout.rows.size(); ++i)
            rowIndex.insert(layout.rows.at(i), i);

        const QPointF origin(2 * kPitch, 2 * kPitch);
        for (size_t i = 0; i < layout.balls.size(); ++i) {
            DrawnBall& ball = layout.balls[i];
            const std::optional<GridName> name = SplitGridName(ball.name);
            if (!name) {
                layout.others.push_back(static_cast<int>(i));
                continue;
            }
            ball.center = origin
                          + QPointF(columnIndex.value(name->column) * kPitch,
                                    rowIndex.value(name->row) * kPitch);
        }
        const QSizeF span((std::max<qsizetype>(layout.columns.size(), 1) - 1) * kPitch,
                          (std::max<qsizetype>(layout.rows.size(), 1) - 1) * kPitch);
        layout.body =
            QRectF(origin, span).adjusted(-0.8 * kPitch, -0.8 * kPitch, 0.8 * kPitch, 0.8 * kPitch);
        PlaceOthers(false);
    }

    void PlacePerimeter()
    {
        PackageLayout& layout = m_layout;
        layout.shape = PackageShape::Perimeter;
        std::vector<std::pair<int, int>> numbered; // pin number, ball
        int largest = 0;
        for (size_t i = 0; i < layout.balls.size(); ++i) {
            if (const std::optional<int> number = PinNumber(layout.balls[i].name)) {
                numbered.emplace_back(*number, static_cast<int>(i));
                largest = std::max(largest, *number);
            } else {
                layout.others.push_back(static_cast<int>(i));
            }
        }
        std::sort(numbered.begin(), numbered.end());
        const int count = static_cast<int>(numbered.size());
        const bool byRank = largest > kLargestPinNumber || largest > 4 * count + 16;
        const int pins = byRank ? count : largest;
        const int perSide = std::max(1, (pins + 3) / 4);
        for (int side = 0; side < 4; ++side)
            layout.sides[static_cast<size_t>(side)] = std::clamp(pins - side * perSide, 0, perSide);

        const double length = (perSide + 1) * kPitch;
        layout.body = QRectF(3 * kPitch, 3 * kPitch, length, length);
        const QRectF& body = layout.body;
        for (int rank = 0; rank < count; ++rank) {
            const auto [number, ball] = numbered[static_cast<size_t>(rank)];
            const int k = (byRank ? rank + 1 : number) - 1; // from 0, counter-clockwise
            const int sideIndex = std::clamp(k / perSide, 0, 3);
            const auto side = static_cast<PackageSide>(sideIndex);
            const double along = (k - sideIndex * perSide + 1) * kPitch;
            const double out = 0.6 * kPitch;
            QPointF center;
            switch (side) {
            case PackageSide::Left:
                center = QPointF(body.left() - out, body.top() + along);
                break;
            case PackageSide::Bottom:
                center = QPointF(body.left() + along, body.bottom() + out);
                break;
            case PackageSide::Right:
                center = QPointF(body.right() + out, body.bottom() - along);
                break;
            case PackageSide::Top:
            case PackageSide::None:
                center = QPointF(body.right() - along, body.top() - out);
                break;
            }
            DrawnBall& placed = layout.balls[static_cast<size_t>(ball)];
            placed.center = center;
            placed.side = side;
            placed.number = k + 1;
        }
        PlaceOthers(true);
    }

    // Balls with names that fit the package's scheme nowhere: an exposed pad in the
    // middle of a numbered package, the rest in a row under the body.
    void PlaceOthers(bool padInMiddle)
    {
        PackageLayout& layout = m_layout;
        double x = layout.body.left() + kPitch / 2;
        const double y = layout.body.bottom() + 2.5 * kPitch;
        bool middleTaken = !padInMiddle;
        for (int index : layout.others) {
            DrawnBall& ball = layout.balls[static_cast<size_t>(index)];
            if (!middleTaken && ball.name.contains(QLatin1String("PAD"), Qt::CaseInsensitive)) {
                ball.center = layout.body.center();
                middleTaken = true;
                continue;
            }
            ball.center = QPointF(x, y);
            x += 2 * kPitch;
        }
    }

    void AddArrows()
    {
        std::vector<SwapVerdict> unjudged;
        const std::vector<SwapVerdict>* verdicts = m_sources.verdicts;
        if (!verdicts && m_sources.qsfTable) {
            unjudged = UncheckedSwaps(*m_sources.qsfTable, IoStandards());
            verdicts = &unjudged;
        }
        if (!verdicts)
            return;
        for (const SwapVerdict& verdict : *verdicts) {
            m_layout.arrows.push_back({verdict.row, Find(verdict.oldPin.trimmed()),
                                       Find(verdict.newPin.trimmed()), verdict.verdict,
                                       verdict.signal});
        }
    }

    void PlaceLegend()
    {
        PackageLayout& layout = m_layout;
        std::vector<LegendEntry>& entries = layout.legendEntries;
        QSet<int> banksUsed;
        QSet<int> rolesUsed;
        bool ioWithoutBank = false;
        for (const DrawnBall& ball : layout.balls) {
            if (ball.role == DrawnRole::UserIo && ball.bank >= 0)
                banksUsed.insert(ball.bank);
            else if (ball.role == DrawnRole::UserIo)
                ioWithoutBank = true;
            else
                rolesUsed.insert(static_cast<int>(ball.role));
        }
        for (size_t i = 0; i < layout.banks.size(); ++i) {
            if (!banksUsed.contains(static_cast<int>(i)))
                continue;
            const DrawnBank& bank = layout.banks[i];
            const QString text =
                bank.voltage.isEmpty()
                    ? QCoreApplication::translate("PackageLayout", "Банк %1").arg(bank.name)
                    : QCoreApplication::translate("PackageLayout", "Банк %1, %2")
                          .arg(bank.name, bank.voltage);
            entries.push_back({LegendEntry::Kind::Bank, static_cast<int>(i), text});
        }
        if (ioWithoutBank)
            entries.push_back(
                {LegendEntry::Kind::Role, static_cast<int>(DrawnRole::UserIo),
                 QCoreApplication::translate("PackageLayout", "Ввод-вывод, банк неизвестен")});
        const std::pair<DrawnRole, const char*> roles[] = {
            {DrawnRole::UnusedIo, QT_TRANSLATE_NOOP("PackageLayout", "Неиспользуемый ввод-вывод")},
            {DrawnRole::Configuration, QT_TRANSLATE_NOOP("PackageLayout", "Конфигурация, JTAG")},
            {DrawnRole::Power, QT_TRANSLATE_NOOP("PackageLayout", "Питание")},
            {DrawnRole::Ground, QT_TRANSLATE_NOOP("PackageLayout", "Земля")},
            {DrawnRole::NoConnect, QT_TRANSLATE_NOOP("PackageLayout", "NC, DNU")},
            {DrawnRole::Special,
             QT_TRANSLATE_NOOP("PackageLayout", "Трансиверы, аналоговые входы")},
        };
        for (const auto& [role, text] : roles) {
            if (rolesUsed.contains(static_cast<int>(role)))
                entries.push_back(
                    {LegendEntry::Kind::Role, static_cast<int>(role), Translated(text)});
        }
        // The judged verdicts' colours when some swap was judged; the unchecked colour when
        // some was not.
        const auto anyArrow = [&layout](bool unchecked) {
            return std::any_of(layout.arrows.begin(), layout.arrows.end(),
                               [unchecked](const SwapArrow& arrow) {
                                   return (arrow.verdict == Severity::Unchecked) == unchecked;
                               });
        };
        const std::pair<Severity, const char*> verdicts[] = {
            {Severity::Ok, QT_TRANSLATE_NOOP("PackageLayout", "Своп: ок")},
            {Severity::Warning, QT_TRANSLATE_NOOP("PackageLayout", "Своп: предупреждение")},
            {Severity::Error, QT_TRANSLATE_NOOP("PackageLayout", "Своп: ошибка")},
            {Severity::Unchecked, QT_TRANSLATE_NOOP("PackageLayout", "Своп: не проверен")},
        };
        for (const auto& [severity, text] : verdicts) {
            if (anyArrow(severity == Severity::Unchecked))
                entries.push_back(
                    {LegendEntry::Kind::Verdict, static_cast<int>(severity), Translated(text)});
        }

        QRectF drawn = layout.body.adjusted(-3 * kPitch, -3 * kPitch, 3 * kPitch, 3 * kPitch);
        for (int index : layout.others) {
            const QPointF center = layout.balls[static_cast<size_t>(index)].center;
            drawn |= QRectF(center - QPointF(kPitch, kPitch), QSizeF(2 * kPitch, 2 * kPitch));
        }
        // The legend and the title keep their size against a package more than 18
        // pitches wide.
        layout.textScale = std::max(1.0, layout.body.width() / (18 * kPitch));
        const double lineHeight = 0.9 * kPitch * layout.textScale;
        layout.legend =
            QRectF(drawn.right() + kPitch, layout.body.top(), 10 * kPitch * layout.textScale,
                   (static_cast<double>(entries.size()) + 1.5) * lineHeight);
        // Room above the body for the title.
        layout.bounds =
            (drawn | layout.legend)
                .adjusted(-kPitch / 2, -1.5 * kPitch * layout.textScale, kPitch / 2, kPitch / 2);
    }

    const PackageSources& m_sources;
    PackageLayout m_layout;
    QHash<QString, int> m_ballIndex; // upper-case name -> ball
    QSet<int> m_addedByTables;
};

qint64 CellKey(QPointF point)
{
    const auto x = static_cast<qint64>(std::floor(point.x() / kPitch));
    const auto y = static_cast<qint64>(std::floor(point.y() / kPitch));
    return (x << 32) ^ (y & 0xffffffff);
}

} // namespace

bool RowNameLess(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

void PackageLayout::Index()
{
    m_byName.clear();
    m_byCell.clear();
    for (size_t i = 0; i < balls.size(); ++i) {
        m_byName.insert(balls[i].name.toUpper(), static_cast<int>(i));
        m_byCell.insert(CellKey(balls[i].center), static_cast<int>(i));
    }
}

int PackageLayout::BallNamed(const QString& name) const
{
    return m_byName.value(name.toUpper(), -1);
}

int PackageLayout::BallAt(QPointF point) const
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || std::abs(point.x()) > 1e9
        || std::abs(point.y()) > 1e9)
        return -1;
    const double radius = BallRadius();
    int nearest = -1;
    double nearestDistance = radius * radius;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const qint64 key = CellKey(point + QPointF(dx * kPitch, dy * kPitch));
            const auto [first, last] = m_byCell.equal_range(key);
            for (auto it = first; it != last; ++it) {
                const QPointF offset = balls[static_cast<size_t>(*it)].center - point;
                const double distance = QPointF::dotProduct(offset, offset);
                if (distance <= nearestDistance) {
                    nearestDistance = distance;
                    nearest = *it;
                }
            }
        }
    }
    return nearest;
}

std::vector<int> PackageLayout::ArrowsOfBall(int ball) const
{
    std::vector<int> found;
    for (size_t i = 0; i < arrows.size(); ++i) {
        if (ball >= 0 && (arrows[i].from == ball || arrows[i].to == ball))
            found.push_back(static_cast<int>(i));
    }
    return found;
}

int PackageLayout::ArrowOfRow(int qsfRow) const
{
    for (size_t i = 0; i < arrows.size(); ++i) {
        if (arrows[i].qsfRow == qsfRow)
            return static_cast<int>(i);
    }
    return -1;
}

int PackageLayout::ExposedPadCount() const
{
    if (shape != PackageShape::Perimeter)
        return 0;
    return static_cast<int>(std::count_if(others.begin(), others.end(), [this](int ball) {
        return ball >= 0 && ball < static_cast<int>(balls.size())
               && balls[static_cast<size_t>(ball)].name.contains(QLatin1String("PAD"),
                                                                 Qt::CaseInsensitive);
    }));
}

PackageLayout BuildPackageLayout(const PackageSources& sources)
{
    return LayoutBuilder(sources).Build();
}

} // namespace pinsync
