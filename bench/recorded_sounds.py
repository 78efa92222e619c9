#!/usr/bin/env python3
"""Finds the game's sounds in a recording of its output, counts the gaps inside them, and times
each sound's start against the click that asked for it.

    bench/recorded_sounds.py RECORDING [--clicks FILE] [--list]

RECORDING is what bench/sound_recorder.py wrote: RECORDING.raw, 8-bit unsigned mono at
22050 Hz from a null sink of the same format, so every sound the game played shows up sample
for sample, and RECORDING.index, the wall-clock time (ns) at which each piece arrived. FILE
holds the wall-clock time (ns) of each click, one a line.

A sound is found by its own samples from 20 ms in (a sound may lose its first milliseconds in
the recording: the null sink has sent its monitor that stretch already). From there it must go
on unbroken until it ends or the next sound starts (less the next sound's first 20 ms).
Where silence comes in between and the sound then goes on where it stopped, that is a gap: the
server ran out of sound to play. Where the recording jumps ahead within the sound instead, the
recorder lost a piece on its way (a busy machine does that): counted apart, not a gap.

Prints key=value lines: sounds, gaps, longest_gap_ms, recorder_losses, and with --clicks the
start of the first sound after the first click (first_sound_ms) and the median and largest
time from a click to the start of its sound (start_median_ms, start_max_ms): the time until
the server renders the sound into its output.
"""
import argparse
import bisect
import pathlib
import statistics
import struct

RATE = 22050
SILENCE = 0x80
SKIP = RATE * 20 // 1000
KEY = 200      # samples that identify a sound
PROBE = 64     # samples that find where a sound goes on
QUIET = 22     # a millisecond of exact silence
AHEAD_NS = 50 * 10**6  # how far ahead of a click its sound may seem to start


def wave_samples(path):
    data = path.read_bytes()
    at = 12
    while at + 8 <= len(data):
        tag, length = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        if tag == b"data":
            return data[at + 8:at + 8 + length]
        at += 8 + length + (length & 1)
    raise ValueError(f"{path}: no data chunk")


def load_sounds():
    folder = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sounds"
    return {p.stem: wave_samples(p) for p in sorted(folder.glob("*.wav"))}


def lead(samples):
    """Where a sound is looked for: 20 ms after its first non-silent sample."""
    for i, v in enumerate(samples):
        if v != SILENCE:
            return i + SKIP
    return len(samples)


def find_starts(recording, sounds):
    starts = []
    for name, samples in sounds.items():
        at_key = lead(samples)
        key = samples[at_key:at_key + KEY]
        at = recording.find(key)
        while at >= 0:
            starts.append((at - at_key, name))
            at = recording.find(key, at + 1)
    return sorted(starts)


def run_length(recording, at, samples, offset):
    """How many samples of the sound from offset on the recording holds from at on."""
    n = 0
    while offset + n < len(samples) and at + n < len(recording) and recording[at + n] == samples[offset + n]:
        n += 1
    return n


def follow(recording, start, samples, until):
    """Follows one sound from start until it ends or recording position until.
    Returns (samples heard, gaps in samples, recorder losses)."""
    offset = lead(samples)
    at = start + offset
    heard = 0
    gaps, losses = [], 0
    while True:
        n = run_length(recording, at, samples, offset)
        heard += n
        at += n
        offset += n
        if offset >= len(samples) or at >= until or at >= len(recording):
            return heard, gaps, losses
        probe = samples[offset:offset + PROBE]
        if recording[at:at + QUIET] == bytes([SILENCE]) * QUIET and len(probe) == PROBE:
            resume = recording.find(probe, at, until)
            if resume >= 0:
                gaps.append(resume - at)
                at = resume
                continue
        piece = recording[at:at + PROBE]
        silent = piece == bytes([SILENCE]) * len(piece)
        jump = samples.find(piece, offset + 1) if len(piece) == PROBE and not silent else -1
        if jump >= 0:
            losses += 1
            offset = jump
            continue
        # Neither: the sound stops for good before its end or the next sound. Stopping less
        # than 20 ms before the next sound is being cut off by it: that stretch is the next
        # sound's own start, lost in the recording.
        rest = min(until, len(recording)) - at
        if rest > SKIP:
            gaps.append(rest)
        return heard, gaps, losses


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("recording")
    parser.add_argument("--clicks")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    recording = pathlib.Path(args.recording + ".raw").read_bytes()
    arrivals = []  # (offset, ns) of each piece as it arrived
    index = pathlib.Path(args.recording + ".index")
    if index.exists():
        arrivals = [tuple(map(int, line.split())) for line in index.read_text().split("\n") if line]
    offsets = [o for o, _ in arrivals]

    def arrived(position):
        i = bisect.bisect_right(offsets, position) - 1
        return arrivals[i][1] if i >= 0 else None

    sounds = load_sounds()
    starts = find_starts(recording, sounds)
    all_gaps, all_losses = [], 0
    for k, (start, name) in enumerate(starts):
        until = starts[k + 1][0] if k + 1 < len(starts) else len(recording)
        heard, gaps, losses = follow(recording, start, sounds[name], until)
        all_gaps += gaps
        all_losses += losses
        if args.list:
            print(f"# {start / RATE:9.3f} s  {name:9s} {heard / RATE * 1000:7.1f} ms heard"
                  + (f"  gaps {', '.join(f'{g / RATE * 1000:.1f} ms' for g in gaps)}" if gaps else ""))
    print(f"sounds={len(starts)}")
    print(f"gaps={len(all_gaps)}")
    print(f"longest_gap_ms={max(all_gaps, default=0) / RATE * 1000:.1f}")
    print(f"recorder_losses={all_losses}")
    if args.clicks and arrivals:
        clicks = sorted(int(line) for line in pathlib.Path(args.clicks).read_text().split() if line)
        # When a sound started: when the sample 20 ms into it arrived, less those 20 ms.
        times = sorted(arrived(start + lead(sounds[name])) - SKIP * 10**9 // RATE for start, name in starts
                       if arrived(start + lead(sounds[name])) is not None)
        # The sounds answer the clicks in order. The server renders up to its latency ahead,
        # so a sound may seem to start a little before its click: that counts as no delay. A
        # click without a sound of its own is charged with the wait for the next one.
        delays = []
        i = 0
        for k, click in enumerate(clicks):
            while i < len(times) and times[i] < click - AHEAD_NS:
                i += 1
            if i == len(times):
                break
            delays.append(max(0, times[i] - click) / 1e6)
            following = clicks[k + 1] if k + 1 < len(clicks) else None
            if following is None or times[i] < following - AHEAD_NS:
                i += 1
        if delays:
            print(f"first_sound_ms={delays[0]:.1f}")
            print(f"start_median_ms={statistics.median(delays):.1f}")
            print(f"start_max_ms={max(delays):.1f}")


if __name__ == "__main__":
    main()
