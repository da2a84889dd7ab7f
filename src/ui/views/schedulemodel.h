#pragma once
// The table model of the detailed grid (gridMain1): the rows of the document's schedule in the
// column layout of its slot. Texts are formatted on demand; the change highlighting and the
// banded shading are kept as per-row flags and a band rule, so memory grows with the rows only.
#include <QAbstractTableModel>
#include <QColor>

#include <optional>
#include <vector>

struct AppState;
class LoanDocument;
enum class ScheduleColumn : int;

class ScheduleModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    ScheduleModel(const LoanDocument &doc, const AppState &state, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Model row k shows schedule row k + 1 (schedule row 0 is the empty header row).
    static int scheduleRow(int modelRow) { return modelRow + 1; }

    // readColumnLayout: takes the schedule's rows and the slot's titles, positions and alignments.
    // The highlighting is cleared until the next paintCells.
    void readFromArray();
    // paintCells: the blue change cells and the red interest of lump-sum-only lines.
    void paintCells();
    // paintShading: shades schedule rows 1..rowCount in bands of rowInterval rows in
    // gvarRowIntervalColor; an interval of 0 shades nothing. "No." is never shaded.
    void paintShading(int rowCount);
    // The date format changed: the date column is shown again, nothing else.
    void dateFormatChanged();

    int displayColumnOf(ScheduleColumn column) const; // -1 when not shown
    std::optional<ScheduleColumn> scheduleColumnAt(int displayColumn) const; // empty when none
    QString title(int displayColumn) const;
    // The horizontal alignment of a display column (left, centre or right); its cells are also
    // centred vertically.
    Qt::Alignment columnAlignment(int displayColumn) const;
    void setColumnAlignment(int displayColumn, Qt::Alignment alignment);

    static const QColor &changeColor(); // RGB 0, 0, 255
    static const QColor &lumpInterestColor(); // RGB 255, 0, 0
    // The ending balance of a payment row on which it grows (Summary::balanceGrows), with a tool
    // tip that says why.
    static const QColor &growingBalanceColor(); // RGB 200, 80, 0

private:
    enum class Mark : quint8
    {
        None = 0,
        Rate = 1,
        Payment = 2,
        LumpSum = 4,
        LumpInterest = 8
    };
    static quint8 bit(Mark m) { return quint8(m); }
    void markRows(ScheduleColumn column, int tableIndex, Mark mark, int lastRow);
    bool balanceGrowsOn(int modelRow) const;

    const LoanDocument &m_doc;
    const AppState &m_state;

    int m_rows = 0;
    std::vector<int> m_scheduleColumn; // per display column: the column's number, -1 for none
    std::vector<QString> m_titles; // per display column
    std::vector<Qt::Alignment> m_alignment; // per display column
    std::vector<quint8> m_blueBits; // per display column: the marks shown in blue there
    std::vector<quint8> m_redBits; // per display column: the marks shown in red there
    std::vector<quint8> m_marks; // per model row

    int m_bandInterval = 0;
    int m_bandRows = 0;
    QVariant m_bandBrush;
    QVariant m_blue, m_red, m_growing;
    int m_endingBalanceColumn = -1; // its display column, -1 when not shown
};
