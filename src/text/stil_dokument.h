#pragma once

#include "text/stilbereich.h"

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

class QTextDocument;

// The styled solution text in bulk. Applying the runs one after the other with
// QTextCursor::mergeCharFormat to a document that holds the plain text (what a text area
// does with setPlainText) leaves every character with the base format, and then, per
// style, the value of the last run in the list that covers it and sets that style, the
// styles in the order in which the first such run set them. `PlaneStile` works that end
// result out in one pass over the runs, as contiguous stretches of equal format; a
// `StilDokumentBau` then writes the text stretch by stretch with its format into a new
// document, in slices of bounded time. The result equals the run-by-run one character by
// character and format by format, without one run ever touching the document.

// Document positions: UTF-16 positions of the plain text, except that a CR LF pair is one
// position, since the document turns it into one block separator. A run covers the UTF-16
// positions of its characters taken as document positions (as the text area has always
// applied them), clipped to the document; runs of no width change nothing.

struct Stilabschnitt {
    int ende = 0;    // document position behind the stretch; the next one starts there
    int format = 0;  // index into Stilplan::formate
};

struct Stilplan {
    std::vector<QTextCharFormat> formate;    // distinct final formats; [0] is the base format
    std::vector<Stilabschnitt> abschnitte;   // in order, covering [0, dokumentLänge)
    int dokumentLänge = 0;
};

// The stretches of `plainText` and their final formats after `styles` in list order: one
// pass over the text, a radix sort of the runs' ends and one sweep over them, keeping per
// style a heap of the runs that cover the current position (as deep as the tags nest).
// Pure: a worker thread may call it; it gives up with an empty plan as soon as `abbrechen`
// is set.
Stilplan PlaneStile(const QString& plainText, const std::vector<Stilbereich>& styles,
                    const QTextCharFormat& basis = QTextCharFormat(),
                    const std::atomic<bool>* abbrechen = nullptr);

// The length of the first lines of `text` to show while the whole follows: the text up to
// the first line end from `mindestens` on, or `mindestens` units (never half a surrogate
// pair) when no line ends within twice that; the whole text when it is no longer.
qsizetype ErsteZeilen(const QString& text, qsizetype mindestens);

// The plan of a text without styles: the base format alone, in stretches of about `stück`
// document positions (at most twice that) that end before a line end wherever one comes
// in time, so that a StilDokumentBau writes a long plain text in slices as well.
Stilplan SchlichterPlan(const QString& text, int stück = 16384);

// Builds the styled document of one plan on the GUI thread, in slices: each call of
// `weiter` writes stretches until its time is used up (at least one), inside one edit
// block that the last slice closes. The document is new and detached (no layout work
// while it grows); `vorbild`, when given, lends it its default font, margins and text
// options, so that it looks like the area it will replace.
class StilDokumentBau {
public:
    StilDokumentBau(QString plainText, Stilplan plan, const QTextDocument* vorbild = nullptr);
    ~StilDokumentBau();
    StilDokumentBau(const StilDokumentBau&) = delete;
    StilDokumentBau& operator=(const StilDokumentBau&) = delete;

    // Writes the next stretches; true once the document is complete.
    bool weiter(std::chrono::nanoseconds zeit);
    bool fertig() const { return nächster_ >= plan_.abschnitte.size(); }
    // The complete document; the caller owns it. Only once fertig().
    std::unique_ptr<QTextDocument> nimmDokument();

private:
    QString text_;
    Stilplan plan_;
    std::unique_ptr<QTextDocument> dokument_;
    QTextCursor cursor_;
    std::size_t nächster_ = 0;  // next stretch to write
    qsizetype quelle_ = 0;      // UTF-16 position in text_ where it starts
    int position_ = 0;          // document position where it starts
    bool mitCRLF_ = false;      // a CR LF pair is one document position
};

// The whole styled document of a plain text and its runs at once (for tools and benchmarks).
std::unique_ptr<QTextDocument> BaueStilDokument(const QString& plainText, const std::vector<Stilbereich>& styles);
