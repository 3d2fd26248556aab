/*
 * Implements the component list as a flat tree widget whose painting, clicks, keys and text
 * changes go to replaceable hooks. The delegate paints each cell through the list's hooks and
 * opens line editors; the editor's keys and text come back through MeldeTaste and
 * MeldeTextÄnderung. VerbindeKomponentenListe fills the hooks with the functions that work on the
 * model and then runs the opening step. The delegate remembers the cell being edited, and the list
 * consults it before it starts another edit.
 */
#include "mainwindow/komponenten.h"

#include "drawing/komponenten_zellen.h"
#include "widgets/eigene_farben.h"
#include "widgets/fehlergrenze.h"
#include "model/komponenten_liste.h"
#include "model/komponenten_loeschen.h"
#include "model/komponenten_tastenfilter.h"
#include "model/komponenten_umbenennen.h"
#include "model/stavora_modell.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// Tags are stored as item data next to the visible text. The row tag sits in column 0, so it needs
// a role of its own to coexist with the cell tag of that column.
constexpr int kZeilenTagRolle = Qt::UserRole + 1;
constexpr int kZellTagRolle = Qt::UserRole + 2;
}  // namespace

// Paints every cell through the list's hooks, gives the rows their height and opens a line
// editor for the editable columns. The editor's keys go to CellKeyDown before the editor or
// this delegate's own handling sees them; every change of the editor's text is reported.
class KomponentenDelegat : public QStyledItemDelegate {
public:
    // The list is also the delegate's parent and deletes it, so liste_ stays valid for the
    // delegate's lifetime.
    explicit KomponentenDelegat(KomponentenListe* liste) : QStyledItemDelegate(liste), liste_(liste) {}

    // Returning null keeps a cell from being edited, so the column's cell type decides here as
    // well as in BearbeiteZelle.
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (liste_->ZelltypVon(index.column()) != KomponentenListeSteuerung::Zelltyp::Textfeld) return nullptr;
        auto* editor = new QLineEdit(eltern);
        editor->setFrame(false);
        // The editor keeps the colour of the name box it covers, and the text colour with it.
        SetzeEigeneFarben(*editor, kKomponentenNamensfeld);
        // A persistent index follows its row when others are inserted or removed and turns invalid
        // when its own row goes. With the editor as context, the connection ends with the editor.
        const QPersistentModelIndex zelle(index);
        QObject::connect(editor, &QLineEdit::textChanged, editor, [this, zelle](const QString& text) {
            if (zelle.isValid()) liste_->MeldeTextÄnderung(zelle.row(), zelle.column(), text);
        });
        // Remembered for eventFilter and OffenerEditor. Qt declares this method const, hence the
        // mutable members.
        editor_ = editor;
        zelle_ = zelle;
        return editor;
    }

    // The cell's text reaches the editor only when it differs (the rename filter wrote a
    // shorter text back); an unchanged text leaves the cursor where the user put it.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* zeile = qobject_cast<QLineEdit*>(editor);
        if (!zeile) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        const QString text = index.data(Qt::EditRole).toString();
        if (zeile->text() == text) return;
        // The cursor keeps its place as far as the new text reaches: position 7 in a text cut to 5
        // characters becomes 5.
        const int cursor = std::min<int>(zeile->cursorPosition(), static_cast<int>(text.size()));
        // setText emits textChanged, so this leads back into MeldeTextÄnderung, where meldet_
        // stops a second report.
        zeile->setText(text);
        zeile->setCursorPosition(cursor);
    }

    // Inside the name box, so that its outline stays in view while the name is edited.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
        editor->setGeometry(option.rect.adjusted(3, 3, -3, -3));
    }

    // The width comes from the default and the height from the list, the same for each row; the
    // list's uniform row heights depend on that.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(liste_->StandardZeilenhöhe());
        return s;
    }

    // Paints in three layers: background hook, selection marking, content hook. A hook that
    // returns false leaves its layer to the default drawing.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const double w = r.width(), h = r.height();
        bool hintergrund = false, inhalt = false;
        // Hooks draw in cell coordinates with (0, 0) at the top left and are clipped to the cell.
        // Save and restore keep their pen, font and transform changes out of the next layer.
        p->save();
        p->translate(r.topLeft());
        p->setClipRect(QRect(0, 0, r.width(), r.height()));
        hintergrund = liste_->MaleHintergrund(*p, w, h, index.row(), index.column());
        p->restore();

        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.state &= ~QStyle::State_HasFocus;  // the list has no focus ring
        const QWidget* widget = o.widget ? o.widget : liste_;
        QStyle* stil = widget->style();
        // The list's own background work: marking the selected row over the painted cell.
        if (!hintergrund && (o.state & QStyle::State_Selected))
            stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, widget);

        p->save();
        p->translate(r.topLeft());
        p->setClipRect(QRect(0, 0, r.width(), r.height()));
        inhalt = liste_->MaleInhalt(*p, w, h, index.row(), index.column());
        p->restore();
        if (!inhalt) {
            // Without this the default drawing could fill the item's own brush over what the
            // background hook has painted.
            o.backgroundBrush = QBrush();
            // The row and the name box carry the program's light colours, so the text on them
            // takes the light theme's, not the desktop's (light under a dark theme). The
            // selected row keeps the desktop's marking with its text colour.
            if (liste_->PaintCellBackground) o.palette.setColor(QPalette::Text, kEigeneSchrift);
            stil->drawControl(QStyle::CE_ItemViewItem, &o, p, widget);
        }
    }

    // The view installs the delegate as event filter on the editor, so key presses arrive here
    // first. Returning true swallows the key; otherwise the base class handles it, for example by
    // closing the editor on Escape.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress && objekt == editor_ && zelle_.isValid()) {
            const auto* k = static_cast<QKeyEvent*>(ereignis);
            const QString taste = KomponentenTaste(k->key(), k->text());
            if (!taste.isEmpty()) {
                // A handler may open another cell, and BearbeiteZelle then resets zelle_; the copy
                // does not change with it.
                const QPersistentModelIndex zelle = zelle_;
                if (liste_->MeldeTaste(zelle.row(), zelle.column(), taste)) return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objekt, ereignis);
    }

    QWidget* offenerEditor() const { return editor_.data(); }
    // Drops the reference to the editor without closing it; closing is up to the view.
    void vergiss() const {
        editor_ = nullptr;
        zelle_ = QPersistentModelIndex();
    }

private:
    KomponentenListe* liste_;
    // Becomes null by itself when Qt deletes the editor, so offenerEditor does not return a
    // dangling pointer.
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex zelle_;
};

// Turns a key into the text the key handler expects: one control character for the listed keys,
// otherwise the typed text. Shift+Tab gives the same result as Tab. Keys that type nothing, such
// as Shift alone, give an empty text, which eventFilter does not report.
QString KomponentenTaste(int qtTaste, const QString& text) {
    switch (qtTaste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(Tastencode::Eingabe));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(QChar(Tastencode::Tab));
    case Qt::Key_Backspace:
        return QString(QChar(Tastencode::Rücktaste));
    case Qt::Key_Delete:
        return QString(QChar(Tastencode::Entfernen));
    case Qt::Key_Escape:
        return QString(QChar(Tastencode::Escape));
    case Qt::Key_Left:
        return QString(QChar(Tastencode::Links));
    case Qt::Key_Right:
        return QString(QChar(Tastencode::Rechts));
    case Qt::Key_Up:
        return QString(QChar(Tastencode::Hoch));
    case Qt::Key_Down:
        return QString(QChar(Tastencode::Runter));
    default:
        return text;
    }
}

KomponentenListe::KomponentenListe(QWidget* eltern) : QTreeWidget(eltern) {
    delegat_ = new KomponentenDelegat(this);
    setItemDelegate(delegat_);
    setColumnCount(1);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    // The view then measures one row and takes its height for all, which saves time with thousands
    // of rows.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // editing starts from the click handler only
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
}

KomponentenListe::~KomponentenListe() = default;

// After this, cells are painted by default, and clicks and keys get the standard handling. The
// hooks hold plain pointers to the model, so a list that outlives the model needs this call first.
void KomponentenListe::LöseVerbindungen() {
    CellPressed = nullptr;
    CellTextChanged = nullptr;
    CellKeyDown = nullptr;
    PaintCellBackground = nullptr;
    PaintCellText = nullptr;
    fehlerMelden = nullptr;
}

// A column without an entry counts as Normal and so cannot be edited.
KomponentenListeSteuerung::Zelltyp KomponentenListe::ZelltypVon(int spalte) const {
    if (spalte < 0 || spalte >= static_cast<int>(zelltypen_.size())) return Zelltyp::Normal;
    return zelltypen_[static_cast<std::size_t>(spalte)];
}

QWidget* KomponentenListe::OffenerEditor() const { return delegat_->offenerEditor(); }

// The rows go and the header stays; -1 means that no row has been added since.
void KomponentenListe::EntferneAlleZeilen() {
    clear();
    zuletzt_ = -1;
}

// Keeps at least one column. The cell types of the remaining columns are preserved, those of
// dropped columns are lost.
void KomponentenListe::SetzeSpaltenzahl(int anzahl) {
    setColumnCount(std::max(anzahl, 1));
    zelltypen_.resize(static_cast<std::size_t>(columnCount()), Zelltyp::Normal);
}

void KomponentenListe::SetzeStandardZeilenhöhe(int pixel) {
    zeilenhöhe_ = std::max(pixel, 1);
    // The new height shows once the view has laid out its rows again and asked sizeHint.
    scheduleDelayedItemsLayout();
}

void KomponentenListe::SetzeKopfText(int spalte, const QString& text) {
    if (spalte >= 0 && spalte < columnCount()) headerItem()->setText(spalte, text);
}

void KomponentenListe::ZeigeKopfzeile(bool zeigen) { setHeaderHidden(!zeigen); }

// Reads one entry per column, separated by commas: "30,*,80" fixes the first at 30 pixels,
// stretches the second and fixes the third at 80. An unreadable or negative entry leaves its
// column as it was, and surplus entries are ignored.
void KomponentenListe::SetzeSpaltenbreiten(const QString& breiten) {
    const QStringList teile = breiten.split(QLatin1Char(','));
    for (int i = 0; i < columnCount() && i < teile.size(); ++i) {
        const QString t = teile[i].trimmed();
        if (t == QLatin1String("*")) {
            header()->setSectionResizeMode(i, QHeaderView::Stretch);
            continue;
        }
        bool ok = false;
        const int pixel = t.toInt(&ok);
        if (!ok || pixel < 0) continue;
        header()->setSectionResizeMode(i, QHeaderView::Fixed);
        header()->resizeSection(i, pixel);
    }
}

// Accepts a column beyond the current count and extends the table for it. A later SetzeSpaltenzahl
// cuts the table to its own count, so set the number of columns first.
void KomponentenListe::SetzeZelltyp(int spalte, Zelltyp typ) {
    if (spalte < 0) return;
    if (spalte >= static_cast<int>(zelltypen_.size())) zelltypen_.resize(static_cast<std::size_t>(spalte) + 1);
    zelltypen_[static_cast<std::size_t>(spalte)] = typ;
}

qint64 KomponentenListe::GewählteZeile() const {
    const QList<QTreeWidgetItem*> gewählt = selectedItems();
    if (gewählt.isEmpty()) return -1;
    return indexOfTopLevelItem(gewählt.front());
}

// A row outside the list, such as the -1 that GewählteZeile returns for no selection, clears the
// selection.
void KomponentenListe::SetzeGewählteZeile(qint64 zeile) {
    if (zeile < 0 || zeile >= Zeilenzahl()) {
        clearSelection();
        return;
    }
    setCurrentItem(topLevelItem(static_cast<int>(zeile)));
}

// The list scrolls per item, so this value counts rows, not pixels.
qint64 KomponentenListe::Scrollposition() const { return verticalScrollBar()->value(); }

void KomponentenListe::SetzeScrollposition(qint64 position) {
    // The scroll range follows the new rows only after the item layout has run.
    executeDelayedItemsLayout();
    // The clamp makes the narrowing to int lossless; the scroll bar then limits the value to its
    // own range.
    verticalScrollBar()->setValue(static_cast<int>(std::clamp<qint64>(position, 0, INT_MAX)));
}

qint64 KomponentenListe::Zeilenzahl() const { return topLevelItemCount(); }

void KomponentenListe::FügeZeileHinzu(const QStringList& zellTexte) {
    auto* zeile = new QTreeWidgetItem(zellTexte);
    // The view opens an editor just for items with this flag; which columns really get one is
    // decided by the cell type.
    zeile->setFlags(zeile->flags() | Qt::ItemIsEditable);
    addTopLevelItem(zeile);
    // Appended at the end unless the list sorts; searching for it would make a refresh of
    // thousands of rows quadratic.
    zuletzt_ = isSortingEnabled() ? indexOfTopLevelItem(zeile) : topLevelItemCount() - 1;
}

qint64 KomponentenListe::ZuletztHinzugefügteZeile() const { return zuletzt_; }

QString KomponentenListe::ZeilenTag(qint64 zeile) const {
    const QTreeWidgetItem* z = zeile >= 0 && zeile < Zeilenzahl() ? topLevelItem(static_cast<int>(zeile)) : nullptr;
    return z ? z->data(0, kZeilenTagRolle).toString() : QString();
}

void KomponentenListe::SetzeZeilenTag(qint64 zeile, const QString& tag) {
    if (zeile >= 0 && zeile < Zeilenzahl()) topLevelItem(static_cast<int>(zeile))->setData(0, kZeilenTagRolle, tag);
}

QString KomponentenListe::ZellTag(qint64 zeile, int spalte) const {
    const QTreeWidgetItem* z = zeile >= 0 && zeile < Zeilenzahl() ? topLevelItem(static_cast<int>(zeile)) : nullptr;
    return z && spalte >= 0 && spalte < columnCount() ? z->data(spalte, kZellTagRolle).toString() : QString();
}

void KomponentenListe::SetzeZellTag(qint64 zeile, int spalte, const QString& tag) {
    if (zeile >= 0 && zeile < Zeilenzahl() && spalte >= 0 && spalte < columnCount())
        topLevelItem(static_cast<int>(zeile))->setData(spalte, kZellTagRolle, tag);
}

QString KomponentenListe::ZellText(qint64 zeile, int spalte) const {
    const QTreeWidgetItem* z = zeile >= 0 && zeile < Zeilenzahl() ? topLevelItem(static_cast<int>(zeile)) : nullptr;
    return z ? z->text(spalte) : QString();
}

// Writing the text notifies the view, which passes it to an editor open on this cell through
// setEditorData.
void KomponentenListe::SetzeZellText(qint64 zeile, int spalte, const QString& text) {
    if (zeile >= 0 && zeile < Zeilenzahl() && spalte >= 0 && spalte < columnCount())
        topLevelItem(static_cast<int>(zeile))->setText(spalte, text);
}

// Starts editing from code, which works although the edit triggers are off. Rows outside the list
// and columns that are not text fields are ignored.
void KomponentenListe::BearbeiteZelle(qint64 zeile, int spalte) {
    if (zeile < 0 || zeile >= Zeilenzahl() || ZelltypVon(spalte) != Zelltyp::Textfeld) return;
    // An open editor keeps its text and closes first; the view edits one cell at a time.
    if (QWidget* editor = delegat_->offenerEditor(); editor && state() == QAbstractItemView::EditingState) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // closeEditor deletes the old editor with a delay, so the delegate would otherwise still
    // report it as open.
    delegat_->vergiss();
    editItem(topLevelItem(static_cast<int>(zeile)), spalte);
}

// Without a handler the key counts as unused and goes on to the editor.
bool KomponentenListe::MeldeTaste(qint64 zeile, qint64 spalte, const QString& taste) {
    return CellKeyDown ? CellKeyDown(zeile, spalte, taste) : false;
}

// Stores the text before the handler runs, so that the handler can read it with ZellText. If the
// handler writes a shorter text back, the path is SetzeZellText, setEditorData, textChanged and
// this method again, which then stores the text and stops at meldet_.
void KomponentenListe::MeldeTextÄnderung(qint64 zeile, qint64 spalte, const QString& text) {
    if (zeile < 0 || zeile >= Zeilenzahl()) return;
    SetzeZellText(zeile, static_cast<int>(spalte), text);
    // The handler writes the cleaned text back, which reaches the editor as one more change;
    // that one is not reported again.
    if (meldet_ || !CellTextChanged) return;
    meldet_ = true;
    CellTextChanged(zeile, spalte);
    meldet_ = false;
}

// Runs a paint hook inside the error guard. The result stays false unless the hook returns true,
// so a hook that breaks off leaves the cell to the default drawing.
bool KomponentenListe::Male(const std::function<bool(QPainter&, double, double, qint64, qint64)>& hook, QPainter& g,
                            double w, double h, qint64 zeile, qint64 spalte) {
    if (!hook) return false;
    bool gemalt = false;
    malfehler_.male(
        this, [&] { gemalt = hook(g, w, h, zeile, spalte); },
        [this](const QString& detail) {
            if (fehlerMelden) fehlerMelden(detail);
        });
    return gemalt;
}

bool KomponentenListe::MaleHintergrund(QPainter& g, double w, double h, qint64 zeile, qint64 spalte) {
    return Male(PaintCellBackground, g, w, h, zeile, spalte);
}

bool KomponentenListe::MaleInhalt(QPainter& g, double w, double h, qint64 zeile, qint64 spalte) {
    return Male(PaintCellText, g, w, h, zeile, spalte);
}

void KomponentenListe::mousePressEvent(QMouseEvent* ereignis) {
    const QPoint punkt = ereignis->position().toPoint();
    const QModelIndex index = indexAt(punkt);
    if (index.isValid() && ereignis->button() == Qt::LeftButton && CellPressed) {
        const QRect zelle = visualRect(index);
        // The hook gets the position inside the cell: a click at x = 130 in a cell that starts at
        // 100 arrives as 30. If it returns true, the base class does not see the click, so the
        // standard selection does not happen.
        if (CellPressed(index.row(), index.column(), punkt.x() - zelle.left(), punkt.y() - zelle.top())) {
            ereignis->accept();
            return;
        }
    }
    QTreeWidget::mousePressEvent(ereignis);
}

void KomponentenListe::paintEvent(QPaintEvent* ereignis) {
    QTreeWidget::paintEvent(ereignis);
    if (!PaintCellBackground) return;
    // The empty space below the last row gets the row backgrounds of the positions after it.
    const qint64 n = Zeilenzahl();
    int y = 0;
    if (n > 0) {
        const QRect letzte = visualItemRect(topLevelItem(static_cast<int>(n - 1)));
        // Without a valid rectangle for the last row there is no position to continue from.
        if (!letzte.isValid()) return;
        y = letzte.bottom() + 1;
    }
    // The base class has finished its own painting by now, which matters because a widget takes
    // one active painter at a time.
    QPainter g(viewport());
    const int höhe = viewport()->height();
    // With three rows of 20 pixels and a viewport 100 high, y starts at 60 and positions 3 and 4
    // are painted. SetzeStandardZeilenhöhe keeps the step at 1 or more, without which the loop
    // would not end.
    for (qint64 zeile = n; y < höhe; ++zeile, y += zeilenhöhe_) {
        for (int spalte = 0; spalte < columnCount(); ++spalte) {
            const int x = header()->sectionViewportPosition(spalte);
            const int breite = header()->sectionSize(spalte);
            if (breite <= 0) continue;
            g.save();
            g.translate(x, y);
            g.setClipRect(QRect(0, 0, breite, zeilenhöhe_));
            MaleHintergrund(g, breite, zeilenhöhe_, zeile, spalte);
            g.restore();
        }
    }
}

// The hooks keep pointers to the list and the model, so both must live as long as the hooks are
// set. Click, text and key actions run inside `sicher`; the paint hooks do without it because Male
// guards them.
void VerbindeKomponentenListe(KomponentenListe& liste, StavoraModell& m,
                              std::function<bool(const std::function<void()>&)> sicher) {
    KomponentenListe* l = &liste;
    StavoraModell* mod = &m;
    liste.CellPressed = [l, mod, sicher](qint64 zeile, qint64 spalte, int, int) {
        // Stays true if the action does not run to its end, so a failed click is not handled a
        // second time by the base class.
        bool verbraucht = true;
        sicher([&] { verbraucht = Komponenten_CellPressed(*mod, *l, zeile, spalte); });
        return verbraucht;
    };
    liste.CellTextChanged = [l, mod, sicher](qint64 zeile, qint64 spalte) {
        sicher([&] { Komponenten_CellTextChanged(*mod, *l, zeile, spalte); });
    };
    liste.CellKeyDown = [l, mod, sicher](qint64 zeile, qint64 spalte, const QString& taste) {
        bool verbraucht = true;
        sicher([&] { verbraucht = Komponenten_CellKeyDown(*mod, *l, zeile, spalte, taste); });
        return verbraucht;
    };
    liste.PaintCellBackground = [l](QPainter& g, double w, double h, qint64 zeile, qint64 spalte) {
        return Komponenten_PaintCellBackground(*l, g, w, h, zeile, spalte);
    };
    liste.PaintCellText = [l](QPainter& g, double w, double h, qint64 zeile, qint64 spalte) {
        return Komponenten_PaintCellText(*l, g, w, h, zeile, spalte);
    };
    liste.fehlerMelden = [mod](const QString& detail) {
        mod->dialog().meldung(kUnerwarteterFehler + detail, QStringLiteral("Fehler"), Benutzerdialog::Symbol::Fehler);
    };
    // Comes last, so the hooks are already in place when the opening step fills or changes the
    // list.
    sicher([&] { Komponenten_Opening(liste); });
}
