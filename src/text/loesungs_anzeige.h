#pragma once

#include <QString>

// What a solution run needs of the window that shows its text. The core has no widgets:
// the main window implements this (two text areas on top of each other, the formatting
// thread and its timer); tools and tests implement it to capture the text.
class LoesungsAnzeige {
public:
    virtual ~LoesungsAnzeige() = default;

    // End of a run that got through: make the plain area visible with `textOhneTags`
    // (already untagged, line ends "\n") and hide the styled area.
    virtual void zeigeTextOhneTags(const QString& textOhneTags) = 0;

    // Start formatting `ausgabestring` (tagged, line ends "¶") on the worker, stopping a
    // formatting run that is still busy first. The text is a copy; the worker reads
    // nothing else.
    virtual void starteFormatierung(const QString& ausgabestring) = 0;

    // A failed input check: show `meldung` in the area that is in view (the styled one),
    // and cancel any formatting of an earlier run that is still pending (worker and
    // timer), so that it cannot cover the message.
    virtual void zeigeEingabefehler(const QString& meldung) = 0;
};
