#!/usr/bin/python3
"""Synthesises the game's sound effects and its music loop into assets/Sound/ as OGG Vorbis.

Deterministic: every random choice comes from a fixed seed, so a rerun gives the same audio
(up to the encoder). Needs numpy and `oggenc` (Debian package vorbis-tools).

    /usr/bin/python3 tools/gen_sounds.py            # writes assets/Sound/*.ogg
    /usr/bin/python3 tools/gen_sounds.py --wav DIR  # also keeps the raw WAV files in DIR
    /usr/bin/python3 tools/gen_sounds.py --report   # prints length, peak and RMS of each clip
"""
import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile
import wave

try:
    import numpy as np
except ImportError:
    sys.exit(f"{pathlib.Path(__file__).name}: needs numpy (Debian python3-numpy); run it with /usr/bin/python3")

RATE = 44100
ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT_DIR = ROOT / "assets" / "Sound"
MUSIC_NAME = "Casual Game Music 19"


# ---------------------------------------------------------------- building blocks


def timeline(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def env_ad(n, attack, decay_tau):
    """Fast linear attack, exponential decay; decay_tau in seconds."""
    t = np.arange(n) / RATE
    env = np.exp(-t / decay_tau)
    a = max(1, int(attack * RATE))
    env[:a] *= np.linspace(0.0, 1.0, a)
    return env


def fade_out(x, seconds):
    n = min(len(x), int(seconds * RATE))
    if n > 0:
        x[-n:] *= np.linspace(1.0, 0.0, n) ** 2
    return x


def sweep_sine(f0, f1, seconds, curve=1.0):
    t = timeline(seconds)
    k = (t / seconds) ** curve
    freq = f0 + (f1 - f0) * k
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE)


def bell(freq, seconds, decay=0.35, partials=((1, 1.0), (2.76, 0.45), (5.4, 0.25), (8.93, 0.12))):
    """Struck metal: inharmonic partials, higher ones dying faster."""
    t = timeline(seconds)
    out = np.zeros_like(t)
    for ratio, amp in partials:
        f = freq * ratio
        if f > RATE * 0.45:
            continue
        out += amp * np.sin(2 * np.pi * f * t) * np.exp(-t * ratio / decay)
    a = int(0.002 * RATE)
    out[:a] *= np.linspace(0, 1, a)
    return out


def fft_filter(x, low=None, high=None, circular=False):
    """Brick-wall-ish band filter in the frequency domain with soft edges."""
    n = len(x) if circular else 1 << int(np.ceil(np.log2(len(x) * 2)))
    spectrum = np.fft.rfft(x, n)
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    gain = np.ones_like(freqs)
    if low is not None:
        gain *= 1 / (1 + (low / np.maximum(freqs, 1e-3)) ** 4)
    if high is not None:
        gain *= 1 / (1 + (freqs / high) ** 4)
    return np.fft.irfft(spectrum * gain, n)[: len(x)]


def place(buf, sig, start_s, gain=1.0):
    i = int(round(start_s * RATE))
    if i >= len(buf):
        return
    j = min(len(buf), i + len(sig))
    buf[i:j] += gain * sig[: j - i]


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def normalise(x, peak_db=-1.0):
    peak = np.max(np.abs(x))
    return x if peak == 0 else x * (10 ** (peak_db / 20) / peak)


# ---------------------------------------------------------------- sound effects


def sfx_click_open(rng):
    """A round, bright 'bloop' for opening things."""
    d = 0.16
    body = sweep_sine(520, 1180, d, curve=0.5) * env_ad(int(d * RATE), 0.002, 0.045)
    over = sweep_sine(1040, 2360, d, curve=0.5) * env_ad(int(d * RATE), 0.001, 0.02) * 0.25
    tick = fft_filter(rng.standard_normal(int(0.006 * RATE)), low=2000) * 0.15
    out = body + over
    place(out, tick, 0.0)
    return fade_out(out, 0.03)


def sfx_switch(rng):
    """A soft two-step toggle for switches, arrows and closing."""
    out = np.zeros(int(0.14 * RATE))
    for start, f in ((0.0, 880), (0.045, 1320)):
        n = int(0.07 * RATE)
        t = np.arange(n) / RATE
        tone = np.sin(2 * np.pi * f * t) + 0.3 * np.sin(2 * np.pi * 2 * f * t)
        place(out, tone * env_ad(n, 0.001, 0.018), start, 0.8)
    place(out, fft_filter(rng.standard_normal(int(0.004 * RATE)), low=3000) * 0.1, 0.0)
    return fade_out(out, 0.02)


def sfx_cash_register(rng):
    """Drawer clack, then the bell and a few coins: 'ka-ching'."""
    out = np.zeros(int(1.0 * RATE))
    clack = fft_filter(rng.standard_normal(int(0.035 * RATE)), low=600, high=5000)
    clack *= env_ad(len(clack), 0.001, 0.01)
    place(out, clack, 0.0, 0.9)
    place(out, sweep_sine(180, 90, 0.06) * env_ad(int(0.06 * RATE), 0.001, 0.02), 0.0, 0.5)
    place(out, bell(2093, 0.9, decay=0.5), 0.07, 0.55)
    place(out, bell(2637, 0.9, decay=0.45), 0.07, 0.4)
    place(out, bell(3136, 0.7, decay=0.3), 0.075, 0.25)
    for k in range(5):
        f = 3800 + 900 * rng.random()
        place(out, bell(f, 0.15, decay=0.05), 0.16 + 0.05 * k + 0.02 * rng.random(), 0.12)
    return fade_out(out, 0.2)


def sfx_powerup_rich(rng):
    """A fast rising major arpeggio that blooms into a shimmering chord: a big upgrade."""
    out = np.zeros(int(1.4 * RATE))
    notes = [72, 76, 79, 84, 88, 91]
    for i, m in enumerate(notes):
        place(out, bell(midi_hz(m), 1.1 - 0.08 * i, decay=0.5), 0.06 * i, 0.35)
        place(out, np.sin(2 * np.pi * midi_hz(m - 12) * timeline(0.3)) * env_ad(int(0.3 * RATE), 0.004, 0.12), 0.06 * i, 0.18)
    for k in range(14):
        f = midi_hz(96 + rng.integers(0, 8))
        place(out, bell(f, 0.2, decay=0.06), 0.3 + 0.05 * k + 0.02 * rng.random(), 0.08)
    return fade_out(out, 0.35)


def sfx_powerup_crystal(rng):
    """Two bright crystal chimes with a sparkle tail: a level up."""
    out = np.zeros(int(0.9 * RATE))
    glass = ((1, 1.0), (2.32, 0.5), (4.25, 0.3), (6.63, 0.15))
    place(out, bell(midi_hz(88), 0.8, decay=0.4, partials=glass), 0.0, 0.45)
    place(out, bell(midi_hz(95), 0.75, decay=0.4, partials=glass), 0.08, 0.4)
    for k in range(8):
        f = midi_hz(100 + rng.integers(0, 5))
        place(out, bell(f, 0.12, decay=0.04), 0.12 + 0.045 * k, 0.07)
    return fade_out(out, 0.25)


def sfx_spin_start(rng):
    """A whoosh, a ratchet that speeds up and a rising tone: the wheel starts turning."""
    d = 1.2
    out = np.zeros(int(d * RATE))
    noise = fft_filter(rng.standard_normal(len(out)), low=400, high=3500)
    swell = np.sin(np.pi * np.clip(timeline(d) / d, 0, 1)) ** 2
    out += noise * swell * 0.18
    out += sweep_sine(300, 900, d, curve=1.6) * swell * 0.2
    t, gap = 0.05, 0.12
    while t < d - 0.1:
        tick = fft_filter(rng.standard_normal(int(0.008 * RATE)), low=1800, high=7000)
        tick *= env_ad(len(tick), 0.0005, 0.003)
        place(out, tick, t, 0.8)
        place(out, bell(2400, 0.05, decay=0.02), t, 0.12)
        t += gap
        gap = max(0.035, gap * 0.86)
    return fade_out(out, 0.15)


SOUND_EFFECTS = {
    "SFX_UI_Button_Click_Open_1": (sfx_click_open, "button press that opens a window or confirms"),
    "SFX_Cash_Register_Buy_Click_1": (sfx_cash_register, "collecting money and successful purchases"),
    "SFX_Powerup_Rich_1": (sfx_powerup_rich, "milestone upgrade, boost and big reward"),
    "SFX_Powerup_Crystal_1": (sfx_powerup_crystal, "an ordinary station level up"),
    "SFX_SpinWheel_Start_1": (sfx_spin_start, "the spin wheel starts; a new station is shown"),
    "SFX_UI_Button_Click_Settings_Switch_2": (sfx_switch, "toggles, skin arrows and closing windows"),
}


# ---------------------------------------------------------------- music

BPM = 128
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 32  # 32 bars at 128 BPM = exactly 60 s
LOOP = BARS * BAR

# Chords as MIDI roots plus quality; C major, four 8-bar sections A B A' B'.
CHORDS = {
    "C": (48, (0, 4, 7)), "G": (43, (0, 4, 7)), "Am": (45, (0, 3, 7)), "F": (41, (0, 4, 7)),
    "Dm": (50, (0, 3, 7)), "Em": (52, (0, 3, 7)),
}
SECTION_A = ["C", "G", "Am", "F", "C", "G", "F", "G"]
SECTION_B = ["Am", "F", "C", "G", "Am", "F", "Dm", "G"]
PROGRESSION = SECTION_A + SECTION_B + SECTION_A + SECTION_B


def pluck(freq, seconds, rng, brightness=0.5, decay=0.996):
    """Karplus-Strong plucked string, computed one period at a time."""
    n = int(seconds * RATE)
    period = max(2, int(round(RATE / freq)))
    out = np.zeros(n + period + 1)
    out[:period] = rng.uniform(-1, 1, period)
    out[:period] = fft_filter(out[:period], high=2000 + 6000 * brightness)[:period]
    pos = period
    while pos < n:
        end = min(pos + period, n)
        prev = out[pos - period:end - period]
        prev2 = out[pos - period - 1:end - period - 1] if pos - period - 1 >= 0 else np.concatenate(([0.0], prev[:-1]))
        out[pos:end] = decay * 0.5 * (prev + prev2[: len(prev)])
        pos = end
    out = out[:n]
    a = int(0.003 * RATE)
    out[:a] *= np.linspace(0, 1, a)
    return out


def marimba(freq, seconds):
    t = timeline(seconds)
    tone = np.sin(2 * np.pi * freq * t) * np.exp(-t / 0.35)
    tone += 0.35 * np.sin(2 * np.pi * freq * 4 * t) * np.exp(-t / 0.06)
    tone += 0.12 * np.sin(2 * np.pi * freq * 10 * t) * np.exp(-t / 0.02)
    a = int(0.002 * RATE)
    tone[:a] *= np.linspace(0, 1, a)
    return tone


def bass_note(freq, seconds):
    t = timeline(seconds)
    tone = np.sin(2 * np.pi * freq * t) + 0.25 * np.sin(2 * np.pi * 2 * freq * t) + 0.1 * np.sin(2 * np.pi * 3 * freq * t)
    env = np.exp(-t / 0.5)
    a = int(0.005 * RATE)
    env[:a] *= np.linspace(0, 1, a)
    return fade_out(tone * env, 0.03)


def kick():
    d = 0.35
    return sweep_sine(140, 45, d, curve=0.35) * env_ad(int(d * RATE), 0.001, 0.11)


def clap(rng):
    d = 0.18
    noise = fft_filter(rng.standard_normal(int(d * RATE)), low=900, high=6000)
    env = np.zeros(len(noise))
    for k, off in enumerate((0.0, 0.011, 0.022)):
        seg = env_ad(len(noise) - int(off * RATE), 0.0005, 0.012 if k < 2 else 0.05)
        env[int(off * RATE):] += seg
    return noise * env * 0.6


def hat(rng, open_hat=False):
    d = 0.12 if open_hat else 0.04
    noise = fft_filter(rng.standard_normal(int(d * RATE)), low=7000)
    return noise * env_ad(len(noise), 0.0005, 0.04 if open_hat else 0.01)


NOTE = {"C5": 72, "D5": 74, "E5": 76, "F5": 77, "G5": 79, "A5": 81, "B5": 83, "C6": 84, "D6": 86, "E6": 88}

# The tune, bar by bar: (beat, length in beats, note). A answers itself over C G Am F;
# B climbs over Am F and turns home over Dm G.
MELODY = {
    "A": [
        [(0, 1, "E5"), (1, 0.5, "G5"), (1.5, 0.5, "A5"), (2, 1, "G5"), (3, 1, "E5")],
        [(0, 1, "D5"), (1, 0.5, "G5"), (1.5, 0.5, "B5"), (2, 1.5, "D6"), (3.5, 0.5, "B5")],
        [(0, 1, "C6"), (1, 0.5, "B5"), (1.5, 0.5, "A5"), (2, 1, "E5"), (3, 1, "A5")],
        [(0, 1.5, "A5"), (1.5, 0.5, "G5"), (2, 2, "F5")],
        [(0, 1, "E5"), (1, 0.5, "G5"), (1.5, 0.5, "A5"), (2, 1, "G5"), (3, 0.5, "C6"), (3.5, 0.5, "D6")],
        [(0, 1, "E6"), (1, 0.5, "D6"), (1.5, 0.5, "B5"), (2, 1, "G5"), (3, 1, "B5")],
        [(0, 1, "A5"), (1, 0.5, "C6"), (1.5, 0.5, "A5"), (2, 1, "F5"), (3, 1, "A5")],
        [(0, 1.5, "G5"), (1.5, 0.5, "A5"), (2, 1, "B5"), (3, 1, "D6")],
    ],
    "B": [
        [(0, 0.5, "A5"), (0.5, 0.5, "C6"), (1, 1, "E6"), (2, 0.5, "D6"), (2.5, 0.5, "C6"), (3, 1, "A5")],
        [(0, 0.5, "A5"), (0.5, 0.5, "C6"), (1, 1, "C6"), (2, 1, "A5"), (3, 1, "F5")],
        [(0, 1, "G5"), (1, 0.5, "E5"), (1.5, 0.5, "G5"), (2, 1, "C6"), (3, 1, "E6")],
        [(0, 1.5, "D6"), (1.5, 0.5, "C6"), (2, 1, "B5"), (3, 1, "G5")],
        [(0, 0.5, "A5"), (0.5, 0.5, "C6"), (1, 1, "E6"), (2, 0.5, "D6"), (2.5, 0.5, "C6"), (3, 1, "A5")],
        [(0, 1, "C6"), (1, 0.5, "A5"), (1.5, 0.5, "C6"), (2, 2, "C6")],
        [(0, 1, "D6"), (1, 0.5, "C6"), (1.5, 0.5, "A5"), (2, 1, "F5"), (3, 1, "A5")],
        [(0, 1, "B5"), (1, 1, "D6"), (2, 2, "G5")],
    ],
}


def compose_melody():
    """The tune as (bar, beat, length, MIDI note) per section."""
    return {name: [(bar, beat, dur, NOTE[n]) for bar, notes in enumerate(bars) for beat, dur, n in notes]
            for name, bars in MELODY.items()}


def render_music():
    rng = np.random.default_rng(19)
    tail = 2.0
    n = int((LOOP + tail) * RATE)
    left = np.zeros(n)
    right = np.zeros(n)

    def add(sig, start, gain, pan=0.0):
        place(left, sig, start, gain * np.sqrt(0.5 * (1 - pan)))
        place(right, sig, start, gain * np.sqrt(0.5 * (1 + pan)))

    drums_kick, drums_clap = kick(), clap(rng)
    phrases = compose_melody()
    for bar, chord in enumerate(PROGRESSION):
        t0 = bar * BAR
        section = bar // 8
        root, quality = CHORDS[chord]
        # Strummed ukulele-like chords on an off-beat pattern.
        for beat in (0, 1.5, 2, 3, 3.5) if section % 2 else (0, 1, 1.5, 2.5, 3):
            for k, q in enumerate(quality + (12,)):
                m = root + 12 + q
                add(pluck(midi_hz(m), 0.9, rng, brightness=0.4), t0 + beat * BEAT + 0.008 * k, 0.26, pan=-0.35)
        # Bass: root with an octave jump and a walking approach into the next bar.
        nxt_root = CHORDS[PROGRESSION[(bar + 1) % BARS]][0]
        for beat, m, d in ((0, root - 12, 1.4), (1.5, root, 0.4), (2, root - 12, 1.0), (3, root - 12 + quality[2], 0.45), (3.5, nxt_root - 12 + 2 if nxt_root > root else nxt_root - 12 - 1, 0.45)):
            add(bass_note(midi_hz(m), d * BEAT), t0 + beat * BEAT, 0.42)
        # Drums.
        for beat in (0, 2):
            add(drums_kick, t0 + beat * BEAT, 0.6)
        if bar % 8 == 7:
            add(drums_kick, t0 + 3.5 * BEAT, 0.5)
        for beat in (1, 3):
            add(drums_clap, t0 + beat * BEAT, 0.32, pan=0.1)
        for e in range(8):
            add(hat(rng, open_hat=(e == 7 and bar % 2 == 1)), t0 + e * 0.5 * BEAT, 0.09 if e % 2 else 0.05, pan=0.3)
    # Melody on a marimba, doubled softly an octave up by a bell in the second half.
    for rep, name in enumerate(("A", "B", "A", "B")):
        for bar, beat, dur, m in phrases[name]:
            start = (rep * 8 + bar) * BAR + beat * BEAT
            add(marimba(midi_hz(m), max(0.3, dur * BEAT + 0.2)), start, 0.3, pan=0.25)
            if rep >= 2:
                add(bell(midi_hz(m + 12), 0.6, decay=0.25), start, 0.05, pan=0.4)

    # Fold the tails past the loop point back to the start, then add a circular room reverb,
    # so the end flows straight into the beginning.
    stereo = []
    loop_n = int(LOOP * RATE)
    ir_rng = np.random.default_rng(7)
    ir_len = int(1.2 * RATE)
    ir = ir_rng.standard_normal(ir_len) * np.exp(-np.arange(ir_len) / (0.28 * RATE))
    ir[: int(0.012 * RATE)] = 0
    ir = fft_filter(ir, high=5000) * 0.012
    ir_f = np.fft.rfft(ir, loop_n)
    for ch in (left, right):
        looped = ch[:loop_n].copy()
        looped[: n - loop_n] += ch[loop_n:]
        wet = np.fft.irfft(np.fft.rfft(looped) * ir_f, loop_n)
        stereo.append(looped + wet)
    mix = np.stack(stereo, axis=1)
    return normalise(mix, -1.5)


# ---------------------------------------------------------------- output


def write_wav(path, samples):
    data = np.clip(samples, -1, 1)
    pcm = (data * 32767).astype("<i2")
    channels = 1 if data.ndim == 1 else data.shape[1]
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def encode(wav_path, ogg_path, quality):
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", "19", "-o", str(ogg_path), str(wav_path)], check=True)


def report(name, samples):
    peak = float(np.max(np.abs(samples)))
    rms = float(np.sqrt(np.mean(samples**2)))
    clipped = int(np.sum(np.abs(samples) >= 0.999))
    secs = len(samples) / RATE
    print(f"{name:42s} {secs:6.2f} s  peak {20 * np.log10(peak):6.1f} dBFS  rms {20 * np.log10(rms):6.1f} dBFS  clipped {clipped}")
    return clipped == 0 and peak > 0.1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=pathlib.Path, default=OUT_DIR)
    parser.add_argument("--wav", type=pathlib.Path, help="also keep the WAV files here")
    parser.add_argument("--report", action="store_true", help="print levels and lengths")
    args = parser.parse_args()
    if shutil.which("oggenc") is None:
        print("gen_sounds: oggenc not found; install vorbis-tools (bash tools/setup.sh)", file=sys.stderr)
        return 1
    args.out.mkdir(parents=True, exist_ok=True)
    clips = {}
    for name, (make, _) in SOUND_EFFECTS.items():
        clips[name] = normalise(make(np.random.default_rng(sum(map(ord, name)))), -1.0)
    clips[MUSIC_NAME] = render_music()
    ok = True
    with tempfile.TemporaryDirectory() as tmp:
        wav_dir = args.wav or pathlib.Path(tmp)
        wav_dir.mkdir(parents=True, exist_ok=True)
        for name, samples in clips.items():
            wav = wav_dir / f"{name}.wav"
            write_wav(wav, samples)
            encode(wav, args.out / f"{name}.ogg", 3 if name == MUSIC_NAME else 4)
            if args.report:
                ok &= report(name, samples)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
