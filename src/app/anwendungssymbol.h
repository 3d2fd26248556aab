#pragma once

#include <QIcon>

// The application's symbol, a truss on a blue tile, drawn at the usual window icon sizes.
// The desktop entry uses the same picture as stavora.svg.
QIcon Anwendungssymbol();
