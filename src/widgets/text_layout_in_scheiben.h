#pragma once

#include <QObject>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <vector>

class QAbstractTextDocumentLayout;
class QTextDocument;

// Qt lays out the rest of a text area's document in the background, in steps that grow to
// 200,000 characters: on a solution text of several MB each step keeps the GUI thread for
// 50 ms and more, after every new text and every change of the area's width. This lays the
// documents of some text areas out in slices of bounded time instead: it holds back the
// layout's own steps and advances the layout block by block from a timer of its own, one
// area after the other in the order given. What comes into view is still laid out at once
// (painting asks for it), and the scroll bars follow each slice. When nothing is left, no
// timer runs.
class TextLayoutInScheiben : public QObject {
public:
    TextLayoutInScheiben(std::vector<QTextEdit*> bereiche, std::chrono::nanoseconds scheibe, QObject* eltern = nullptr);
    ~TextLayoutInScheiben() override;

    // After `bereich` got a new document (setDocument): follows that one from now on.
    void starte(QTextEdit* bereich);
    // Holds the slices back while something more urgent runs on the GUI thread; Qt's own
    // steps stay held back too.
    void pausiere(bool pause);
    // True while a document of the areas is not laid out to its end.
    bool läuft() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Bereich {
        QPointer<QTextEdit> textEdit;
        QPointer<QWidget> viewport;
        QPointer<QTextDocument> dokument;
        QPointer<QAbstractTextDocumentLayout> layout;
        int position = 0;      // laid out up to here
        bool offen = false;    // not laid out to the end
    };
    void verbinde(Bereich& b);
    bool istSchrittTimer(const Bereich& b, int id) const;
    void scheibe();
    void weiterTakten();

    std::vector<Bereich> bereiche_;
    std::chrono::nanoseconds scheibe_;
    QTimer takt_;
    bool pausiert_ = false;
};
