#!/usr/bin/env python3
"""Synthesises the packaged sounds into assets/sounds as 16-bit mono WAV files."""

import math
import random
import struct
import wave
from pathlib import Path

SAMPLE_RATE = 22050
PEAK = 0.5  # Of full scale: a whole class plays these at once.
FADE_SECONDS = 0.03
SOUNDS_FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"


def sample_times(seconds):
    return [index / SAMPLE_RATE for index in range(round(seconds * SAMPLE_RATE))]


def envelope(time, attack, decay):
    return min(1.0, time / attack) * math.exp(-time / decay)


def poof():
    """A puff of air: noise that grows duller as it dies away, over a soft thump."""
    noise = random.Random(1)  # Seeded, so that every run writes the same file.
    samples = []
    filtered_once = filtered_twice = 0.0
    for time in sample_times(0.35):
        cutoff = 350 + 2600 * math.exp(-time / 0.07)
        smoothing = 1 - math.exp(-math.tau * cutoff / SAMPLE_RATE)
        filtered_once += smoothing * (noise.uniform(-1, 1) - filtered_once)
        filtered_twice += smoothing * (filtered_once - filtered_twice)
        thump = 0.25 * math.sin(math.tau * 110 * time) * envelope(time, 0.005, 0.03)
        samples.append(filtered_twice * envelope(time, 0.015, 0.09) + thump)
    return samples


def boing():
    """A plucked spring: a rising tone whose wobble settles."""
    samples = []
    phase = 0.0
    for time in sample_times(0.8):
        pitch = 290 - 160 * math.exp(-time / 0.08)
        wobble = 0.22 * math.exp(-time / 0.35) * math.sin(math.tau * 15 * time)
        phase += math.tau * pitch * (1 + wobble) / SAMPLE_RATE
        twang = 2.2 * math.exp(-time / 0.2) * math.sin(2 * phase)
        samples.append(math.sin(phase + twang) * envelope(time, 0.004, 0.16))
    return samples


def with_reverb(dry):
    """Adds the repeating echoes of a small room."""
    mixed = list(dry)
    for delay_seconds in (0.031, 0.043, 0.059, 0.073):
        delay = round(delay_seconds * SAMPLE_RATE)
        echo = [0.0] * len(dry)
        for index in range(delay, len(dry)):
            echo[index] = dry[index - delay] + 0.55 * echo[index - delay]
            mixed[index] += 0.14 * echo[index]
    return mixed


def write_sound(name, samples):
    """Scales the samples to the peak level and fades their end, which would otherwise click."""
    gain = PEAK * 32767 / max(map(abs, samples))
    fade_length = FADE_SECONDS * SAMPLE_RATE
    levels = [
        round(sample * gain * min(1.0, (len(samples) - 1 - index) / fade_length))
        for index, sample in enumerate(samples)
    ]
    with wave.open(str(SOUNDS_FOLDER / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(struct.pack(f"<{len(levels)}h", *levels))


if __name__ == "__main__":
    SOUNDS_FOLDER.mkdir(parents=True, exist_ok=True)
    write_sound("Poof", poof())
    write_sound("FunnyReverbBoing", with_reverb(boing()))
