#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The formatting worker of the main window. Every start takes its own copy of the text and
// a new run number; the parse runs on a thread of its own, polls a cancel flag and hands its
// result to the GUI thread through a queued call that carries the run number. A result is
// delivered only while its run is still the current one: a later start or a stop makes it
// stale, so the newest text always wins. The worker touches nothing but its copy.
template <class Ergebnis>
class TextThread {
public:
    // The parse; it may poll the flag and give up early (its result is then dropped).
    using Parser = std::function<Ergebnis(const QString& text, const std::atomic_bool& abbruch)>;
    // Called on the GUI thread with the result of the current run.
    using Empfänger = std::function<void(qint64 lauf, Ergebnis ergebnis)>;

    TextThread(QObject* kontext, Parser parser, Empfänger empfänger)
        : kontext_(kontext), parser_(std::move(parser)), empfänger_(std::move(empfänger)) {}
    TextThread(const TextThread&) = delete;
    TextThread& operator=(const TextThread&) = delete;
    ~TextThread() {
        selbst_.reset();  // queued results still under way find no receiver
        StopUndWarte();
    }

    // Starts a new run on a copy of the text; a run still going is stopped first.
    void Start(const QString& text) {
        Stop();
        aufräumen();
        const qint64 lauf = ++letzterLauf_;
        gültigerLauf_ = lauf;
        auto abbruch = std::make_shared<std::atomic_bool>(false);
        QPointer<QObject> ziel(kontext_);
        Parser parser = parser_;
        std::weak_ptr<TextThread*> selbst = selbst_;
        auto* faden = QThread::create([text, abbruch, lauf, ziel, parser, selbst]() {
            // Nothing may leave the thread: a failed parse or hand-over posts nothing, and the
            // plain text stays in view.
            try {
                Ergebnis ergebnis = parser(text, *abbruch);
                if (abbruch->load() || !ziel) return;
                QMetaObject::invokeMethod(
                    ziel.data(),
                    [selbst, lauf, ergebnis = std::move(ergebnis)]() mutable {
                        if (auto t = selbst.lock()) (*t)->abliefern(lauf, std::move(ergebnis));
                    },
                    Qt::QueuedConnection);
            } catch (...) {
            }
        });
        läufe_.push_back({faden, abbruch});
        faden->start();
    }

    // Cancels the current run; whatever it may still post is dropped.
    void Stop() {
        gültigerLauf_ = -1;
        for (auto& l : läufe_) l.abbruch->store(true);
    }

    // Cancels every run and waits until all have ended (closing the window).
    void StopUndWarte() {
        Stop();
        for (auto& l : läufe_) {
            l.faden->wait();
            delete l.faden;
        }
        läufe_.clear();
    }

    // True while the current run is parsing.
    bool IsRunning() const {
        if (läufe_.empty()) return false;
        const auto& l = läufe_.back();
        return !l.abbruch->load() && !l.faden->isFinished();
    }

    qint64 aktuellerLauf() const { return gültigerLauf_; }
    // Ended runs that still hold a thread object (for tests of the clean-up).
    std::size_t anzahlFäden() const { return läufe_.size(); }

private:
    struct Lauf {
        QThread* faden;
        std::shared_ptr<std::atomic_bool> abbruch;
    };

    void abliefern(qint64 lauf, Ergebnis ergebnis) {
        if (lauf != gültigerLauf_) return;  // stale: stopped or overtaken by a newer run
        gültigerLauf_ = -1;                  // one result per run
        if (empfänger_) empfänger_(lauf, std::move(ergebnis));
        aufräumen();
    }

    // Frees the thread objects of runs that have ended.
    void aufräumen() {
        std::vector<Lauf> offen;
        for (auto& l : läufe_) {
            if (l.faden->isFinished()) {
                l.faden->wait();
                delete l.faden;
            } else {
                offen.push_back(l);
            }
        }
        läufe_ = std::move(offen);
    }

    QObject* kontext_;
    std::shared_ptr<TextThread*> selbst_ = std::make_shared<TextThread*>(this);
    Parser parser_;
    Empfänger empfänger_;
    std::vector<Lauf> läufe_;
    qint64 letzterLauf_ = 0;
    qint64 gültigerLauf_ = -1;
};
