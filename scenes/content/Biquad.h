#pragma once

namespace content {

/// Second-order filter with the usual audio-cookbook low-pass, high-pass and band-pass shapes.
class Biquad {
public:
    static Biquad lowpass(float hz, float q);
    static Biquad highpass(float hz, float q);
    /// Unit gain at the centre frequency.
    static Biquad bandpass(float hz, float q);

    /// Retunes a band-pass without clearing its state, for gliding formants and sweeps.
    void setBandpass(float hz, float q);
    float process(float x) {
        float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    enum class Shape { LowPass, HighPass, BandPass };
    void design(Shape shape, float hz, float q);

    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace content
