#!/usr/bin/env python3
"""Records the sound server's null sink and notes when each piece arrived.

    bench/sound_recorder.py OUT     # until SIGTERM or SIGINT

Writes OUT.raw (8-bit unsigned mono at 22050 Hz, the game's own format) and OUT.index, one
line per piece: its offset in OUT.raw and the wall-clock time in ns at which it arrived. The
pieces are small (10 ms), so a sound's arrival is close to when the server rendered it.
"""
import os
import signal
import subprocess
import sys
import time


def main():
    out = sys.argv[1]
    parec = subprocess.Popen(["parec", "--device=null.monitor", "--format=u8", "--rate=22050", "--channels=1",
                              "--raw", "--latency-msec=10"], stdout=subprocess.PIPE)
    signal.signal(signal.SIGTERM, lambda *_: parec.terminate())
    signal.signal(signal.SIGINT, lambda *_: parec.terminate())
    offset = 0
    with open(out + ".raw", "wb") as raw, open(out + ".index", "w") as index:
        while True:
            piece = os.read(parec.stdout.fileno(), 65536)
            if not piece:
                break
            index.write(f"{offset} {time.time_ns()}\n")
            raw.write(piece)
            offset += len(piece)
    parec.wait()


if __name__ == "__main__":
    main()
