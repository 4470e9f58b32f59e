// The bankruptcy notice `Konkka` (placeholder until its layout lands).
#pragma once

#include "GameWindow.h"

namespace screens {

class Konkka : public GameWindow {
    Q_OBJECT
public:
    explicit Konkka(Windows& windows);

    // Writes the bankrupt company's name into `yritys`.
    void setCompanyName(const QString& name);
};

} // namespace screens
