#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>

// Moves and sizes one object for the splitter, whatever its kind: a child widget (a control,
// or a container holding controls) is read and written through its own geometry; any other
// object reads 0 and ignores writes. Every access asks the object anew, nothing is cached.
// The widget's lifetime belongs to its Qt parent; once it is gone the adapter acts like an
// adapter over a foreign object.
class MovableControl {
public:
    MovableControl() = default;
    explicit MovableControl(QObject* object) { Operator_Convert(object); }

    // Takes the object as it comes, without any test.
    void Operator_Convert(QObject* object) { mControl = object; }
    QObject* Objekt() const { return mControl.data(); }

    qint64 Left() const;
    qint64 Top() const;
    qint64 Width() const;
    qint64 Height() const;
    // Values pass on unchanged, except that Qt keeps sizes at 0 or above.
    void setLeft(qint64 v);
    void setTop(qint64 v);
    void setWidth(qint64 v);
    void setHeight(qint64 v);

    // True for the objects the adapter can move: widgets that are not windows of their own.
    static bool IstBeweglich(const QObject* object);

private:
    QPointer<QObject> mControl;
};
