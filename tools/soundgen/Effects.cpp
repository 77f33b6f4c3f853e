#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Dsp.h"

namespace soundgen {

namespace {

using Kind = Biquad::Kind;

// Calls shape(ms, frame) for every frame of a new buffer of the given length.
template <typename Shape>
Audio render(double lengthMs, Shape shape) {
  Audio audio = silence(lengthMs);
  for (std::size_t f = 0; f < audio.samples.size(); ++f) {
    audio.samples[f] = static_cast<float>(shape(1000.0 * secondsAt(f)));
  }
  return audio;
}

// A sine whose frequency follows hz(ms), its phase accumulated so sweeps stay smooth.
class Sweep {
 public:
  double next(double hz) {
    phase_ += 2.0 * kPi * hz / kSampleRate;
    return std::sin(phase_);
  }

 private:
  double phase_ = 0.0;
};

// A short rising "plip" of wet droplets.
Audio droplet(Rng& rng) {
  const double startHz = rng.range(700, 1900);
  const double riseMs = rng.range(15, 35);
  Sweep tone;
  return render(60.0, [&](double ms) {
    return tone.next(startHz * (1.0 + 0.6 * std::min(ms / riseMs, 1.0))) *
           attackDecay(ms, 1.0, 10.0);
  });
}

// Scales to a peak of 1 and saturates, which tames the peaks of percussive sounds so they
// can be as loud as the rest without passing the ceiling.
void drive(Audio& audio, double amount) {
  float peak = 1e-9f;
  for (const float s : audio.samples) peak = std::max(peak, std::fabs(s));
  for (float& s : audio.samples) s = static_cast<float>(softClip(amount * s / peak));
}

}  // namespace

Audio splat(int variant) {
  Rng rng(seedFrom("splat" + std::to_string(variant)));
  const double thumpHz = rng.range(55, 80);
  const double squelchMs = rng.range(45, 75);
  const double smackHz = rng.range(1800, 2800);
  Sweep thump;
  Biquad squelch(Kind::lowPass, 3000, 1.2);
  Biquad smack(Kind::bandPass, smackHz, 0.9);
  Biquad squish(Kind::bandPass, 1400, 1.4);
  // The weight of a swat is its smack and squish in 1-5 kHz, which a phone's speaker plays; the
  // low thump under them only rounds it off on bigger speakers.
  // A few milliseconds of silence lead in: an MP3 file smears a loud attack at its very first
  // sample into a click.
  constexpr double kLeadMs = 5.0;
  Audio audio = render(360.0 + kLeadMs, [&](double at) {
    const double ms = at - kLeadMs;
    if (ms < 0.0) return 0.0;
    const double body =
        thump.next(thumpHz + 150.0 * std::exp(-ms / 25.0)) * attackDecay(ms, 2.0, 70.0);
    const auto n = static_cast<float>(rng.bipolar());
    squelch.tune(300.0 + 3200.0 * std::exp(-ms / squelchMs), 1.5);
    const double wet = squelch.process(n) * attackDecay(ms, 1.5, squelchMs);
    const double crack = smack.process(n) * attackDecay(ms, 1.0, 22.0);
    squish.tune(2600.0 * std::exp(-ms / 120.0) + 700.0, 1.4);
    const double slosh = squish.process(n) * attackDecay(ms, 8.0, squelchMs * 2.0);
    return 0.25 * body + 0.9 * wet + 2.6 * crack + 1.6 * slosh;
  });
  const int drops = 4 + static_cast<int>(rng.range(0, 4));
  for (int i = 0; i < drops; ++i) {
    mixInto(audio, droplet(rng), framesFor(rng.range(10, 200)),
            static_cast<float>(rng.range(0.15, 0.35)));
  }
  drive(audio, 1.5);
  return audio;
}

Audio whoosh() {
  Rng rng(seedFrom("whoosh"));
  Biquad low(Kind::bandPass, 400, 1.0);
  Biquad high(Kind::bandPass, 1200, 2.0);
  constexpr double kLengthMs = 900.0;
  return render(kLengthMs, [&](double ms) {
    const double u = ms / kLengthMs;
    const double swell = u < 0.4 ? std::pow(u / 0.4, 2.0) : std::pow((1.0 - u) / 0.6, 1.5);
    low.tune(250.0 + 1800.0 * swell, 1.0);
    high.tune(800.0 + 3500.0 * swell, 2.0);
    const auto n = static_cast<float>(rng.bipolar());
    return swell * (low.process(n) + 0.6 * high.process(n));
  });
}

// A deep boom for big speakers, and for small ones the crack of the blast, the roar of the gas
// rushing out in the middle band and a long hiss.
Audio bomb() {
  Rng rng(seedFrom("bomb"));
  Sweep boom;
  Biquad rumble1(Kind::lowPass, 220, 0.7), rumble2(Kind::lowPass, 220, 0.7);
  Biquad crack(Kind::bandPass, 1800, 0.8);
  Biquad roar(Kind::bandPass, 900, 0.9);
  Biquad hiss(Kind::highPass, 2800, 0.7);
  constexpr double kLengthMs = 2600.0;
  return render(kLengthMs, [&](double ms) {
    const double low = boom.next(35.0 + 65.0 * std::exp(-ms / 150.0)) * attackDecay(ms, 4.0, 500.0);
    const auto n = static_cast<float>(rng.bipolar());
    const double rumble = rumble2.process(rumble1.process(n)) * attackDecay(ms, 8.0, 700.0);
    const double blast = crack.process(n) * attackDecay(ms, 1.0, 60.0);
    roar.tune(500.0 + 1500.0 * std::exp(-ms / 400.0), 0.9);
    const double rush = roar.process(n) * attackDecay(ms, 30.0, 450.0);
    const double u = ms / kLengthMs;
    const double gas = std::min(std::max(ms - 150.0, 0.0) / 250.0, 1.0) * std::pow(1.0 - u, 2.0);
    return softClip(1.4 * (0.5 * low + 1.4 * rumble + 2.2 * blast + 2.4 * rush)) +
           0.45 * gas * hiss.process(n);
  });
}

Audio defibCharge() {
  constexpr double kRiseMs = 2400.0;
  constexpr double kBeepMs = 2500.0;
  Sweep whine;
  Sweep beep;
  return render(3000.0, [&](double ms) {
    const double u = std::min(ms / kRiseMs, 1.0);
    const double hz = 300.0 * std::pow(3500.0 / 300.0, std::pow(u, 0.7));
    const double s = whine.next(hz);
    const double tone = s + 0.3 * s * s * s;
    const double flutter =
        1.0 - 0.2 * (0.5 + 0.5 * std::sin(2.0 * kPi * (8.0 + 22.0 * u) * ms / 1000.0));
    const double fadeOut = ms < kBeepMs ? 1.0 : std::exp(-(ms - kBeepMs) / 40.0);
    const double ready =
        ms < kBeepMs ? 0.0
                     : (beep.next(1760.0) > 0 ? 1.0 : -1.0) * attackDecay(ms - kBeepMs, 5.0, 150.0);
    return (0.3 + 0.7 * u) * flutter * tone * fadeOut * 0.6 + 0.25 * ready;
  });
}

// The shock: a thump for big speakers, and a crackling zap with a buzzing edge in the middle
// and high band for small ones.
Audio defibPulse() {
  Rng rng(seedFrom("defibpulse"));
  Sweep thump;
  Sweep hum;
  Biquad zap(Kind::bandPass, 3000, 0.7);
  Biquad edge(Kind::highPass, 600, 0.7);
  return render(800.0, [&](double ms) {
    const double body =
        thump.next(45.0 + 90.0 * std::exp(-ms / 50.0)) * attackDecay(ms, 3.0, 180.0);
    const double crackle = std::sin(2.0 * kPi * 100.0 * ms / 1000.0) > 0 ? 1.0 : 0.3;
    const double spark =
        zap.process(static_cast<float>(rng.bipolar())) * crackle * attackDecay(ms, 1.0, 90.0);
    const double buzz =
        edge.process(hum.next(120.0) > 0 ? 1.0f : -1.0f) * attackDecay(ms, 10.0, 140.0);
    return softClip(0.8 * body + 2.6 * spark + 0.9 * buzz);
  });
}

Audio chime() {
  struct Partial {
    double ratio, amplitude, decayMs;
  };
  constexpr Partial kPartials[] = {{1.0, 1.0, 700},  {2.0, 0.45, 450}, {2.76, 0.3, 320},
                                   {4.07, 0.2, 220}, {5.4, 0.12, 150}, {8.93, 0.06, 80}};
  const double baseHz = midiToHz(88);  // E6
  return render(2600.0, [&](double ms) {
    double sum = 0.0;
    for (const Partial& p : kPartials) {
      const double t = ms / 1000.0;
      sum += p.amplitude * attackDecay(ms, 1.5, p.decayMs) *
             (std::sin(2.0 * kPi * baseHz * p.ratio * t) +
              0.5 * std::sin(2.0 * kPi * (baseHz * p.ratio + 1.3) * t));
    }
    return sum;
  });
}

Audio cough(int variant) {
  Rng rng(seedFrom("cough" + std::to_string(variant)));
  Audio audio = silence(0.0);
  double atMs = 20.0;
  const int coughs = variant + 1;
  for (int i = 0; i < coughs; ++i) {
    const double f1 = rng.range(450, 650);
    const double f2 = rng.range(1400, 1800);
    const double voiceHz = rng.range(110, 140);
    const double lengthMs = rng.range(180, 260);
    const double strength = 1.0 - 0.15 * i;
    Biquad formant1(Kind::bandPass, f1, 2.0), formant2(Kind::bandPass, f2, 3.0);
    Biquad muffle(Kind::lowPass, 4500, 0.7);
    Sweep voice;
    const Audio one = render(lengthMs + 80.0, [&](double ms) {
      const double env =
          0.7 * attackDecay(ms, 6.0, 35.0) + 0.3 * attackDecay(ms, 6.0, lengthMs / 2.5);
      const double pulse = std::pow(std::max(0.0, voice.next(voiceHz)), 3.0) - 0.2;
      const auto excitation = static_cast<float>(0.7 * rng.bipolar() + 1.5 * pulse);
      const double shaped = 2.0 * formant1.process(excitation) + 1.2 * formant2.process(excitation);
      return strength * env * muffle.process(static_cast<float>(shaped));
    });
    mixInto(audio, one, framesFor(atMs));
    atMs += lengthMs + rng.range(120, 220);
  }
  if (variant == 3) {
    Biquad wheeze(Kind::bandPass, 1900, 5.0);
    const Audio inhale = render(500.0, [&](double ms) {
      return 0.6 * std::sin(kPi * ms / 500.0) * wheeze.process(static_cast<float>(rng.bipolar()));
    });
    mixInto(audio, inhale, framesFor(atMs));
  }
  drive(audio, 1.3);
  return audio;
}

}  // namespace soundgen
