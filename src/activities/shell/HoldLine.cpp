/*
 * Plays the line once, then stays silent until clear() resets m_said.
 */
#include "activities/shell/HoldLine.h"

#include "toolkit/QelSound.h"

void HoldLine::say() {
    if (!m_said) {
        QelSound::playEffect(m_file);
        m_said = true;
    }
}
