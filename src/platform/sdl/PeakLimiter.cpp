#include "platform/sdl/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

PeakLimiter::PeakLimiter(Settings settings)
    : m_channels(std::size_t(std::clamp(settings.channels, 1, 8))),
      m_lookAhead(std::size_t(
          std::clamp(std::lround(settings.lookAheadSeconds * settings.rate), 1L, 2048L))),
      m_makeup(std::isfinite(settings.makeup) ? std::max(0.f, settings.makeup) : 1.f),
      m_ceiling(32767.f * std::clamp(settings.ceiling, 0.01f, 1.f)),
      m_delay((m_lookAhead + 1) * m_channels, 0), m_allowed(m_lookAhead + 1, 1.f),
      m_held(m_lookAhead, 1.f) {
    const double frames = std::max(1.0, settings.releaseSeconds * std::max(1, settings.rate));
    m_recover = float(1.0 - std::exp(-1.0 / frames));
}

void PeakLimiter::process(std::int16_t* samples, std::size_t frames) {
    const std::size_t ring = m_lookAhead + 1;
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* s = samples + f * m_channels;
        int peak = 0;
        for (std::size_t c = 0; c < m_channels; ++c) {
            peak = std::max(peak, std::abs(int(s[c])));
        }
        const float level = float(peak) * m_makeup;
        m_allowed[m_pos] = level > m_ceiling ? m_ceiling / level : 1.f;

        // The frame leaving now is the oldest in the ring; the newest is m_lookAhead ahead.
        // Holding the least gain allowed over the look-ahead, then averaging the last
        // m_lookAhead held values, gives a gain that slopes down before a peak and is at
        // most what the peak allows when the peak leaves.
        const float held = *std::min_element(m_allowed.begin(), m_allowed.end());
        // The last stretch of the way back goes at a least pace: a float would stall in it.
        const float release =
            std::min(1.f, m_release + std::max((1.f - m_release) * m_recover, 1e-6f));
        m_release = std::min(held, release);
        m_held[m_heldPos] = m_release;
        m_heldPos = (m_heldPos + 1) % m_lookAhead;
        float sum = 0.f;
        for (const float h : m_held) {
            sum += h;
        }
        m_gain = std::min(1.f, sum / float(m_lookAhead));

        const std::size_t out = (m_pos + 1) % ring; // the oldest frame
        std::int16_t* delayed = m_delay.data() + out * m_channels;
        std::int16_t* incoming = m_delay.data() + m_pos * m_channels;
        for (std::size_t c = 0; c < m_channels; ++c) {
            incoming[c] = s[c];
        }
        const float factor = m_makeup * m_gain;
        for (std::size_t c = 0; c < m_channels; ++c) {
            const float v = std::nearbyint(float(delayed[c]) * factor);
            s[c] = std::int16_t(std::clamp(v, -m_ceiling, m_ceiling));
        }
        m_pos = (m_pos + 1) % ring;
    }
}

} // namespace engine
