#!/usr/bin/env python3
"""A module that talks for hours, compressed: readings streamed into a serial terminal through a
pseudo-terminal at a steady rate, with Japanese lines in UTF-8 and in CP932 and a burst every 15
seconds. Every 10 seconds it samples the terminal's memory and processor time and, for the
workbench, the worst time its window took to answer. At the end it checks that the last line
shown is the last line written, that the program is alive, and that the console's save holds
every line of the session in order. Writes a CSV and an SVG chart; asserts nothing.

  bench/stream_soak.py --rate 2400 --seconds 1200 --plot --out build/soak
  bench/stream_soak.py --terminal cutecom --rate 460 --seconds 300 --out build/load

The workbench runs in its --drive mode; --plot opens its plot window and the console's arrival
times. A plain serial terminal (--terminal cutecom) is measured the same way for comparison; it
needs bench/modemlines_preload.c built (see bench/stream_load.sh) and a window manager.
Run it under an X server (xvfb-run -a).
"""
import argparse
import fcntl
import os
import pty
import re
import select
import signal
import subprocess
import sys
import tempfile
import time
import tty

BURST_EVERY = 15.0
BURST_HOLD = 0.5
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


FULL_WIDTH = str.maketrans("0123456789", "０１２３４５６７８９")
JAPANESE_READINGS = False


def line_bytes(n):
    """The n-th line the module prints, without its line end; each holds n. The Japanese lines
    are the module's messages: their n is in full-width digits, which are text, so they add no
    series to the plot (with --japanese-readings they carry readings of their own, series that
    fill fifty times slower than the others)."""
    if n % 50 == 10:
        if JAPANESE_READINGS:
            return f"温度 23.5℃ 湿度 45% n={n}".encode("utf-8")
        return f"状態 正常 受信番号 {str(n).translate(FULL_WIDTH)}".encode("utf-8")
    if n % 50 == 35:
        if JAPANESE_READINGS:
            return f"電圧 3.30V ｾﾝｻ{n % 8} n={n}".encode("cp932")
        return f"ｾﾝｻ 応答あり 番号 {str(n).translate(FULL_WIDTH)}".encode("cp932")
    return f"{n}, {(n * 37) % 4096}, {-(n % 100)}.5".encode("ascii")


def line_text(n):
    data = line_bytes(n)
    return data.decode("cp932") if n % 50 == 35 else data.decode("utf-8")


def number_in(line):
    found = (re.search(r"n=(\d+)$", line) or re.search(r"番号 ([０-９]+)$", line)
             or re.match(r"(\d+), ", line))
    if not found:
        return None
    return int(found.group(1).translate(str.maketrans("０１２３４５６７８９", "0123456789")))


def due_seconds(t):
    """Seconds' worth of lines due at t: held back for the first part of each cycle, then sent at
    once, so the rate stays the same on average."""
    cycle = int(t // BURST_EVERY) * BURST_EVERY
    return cycle if t - cycle < BURST_HOLD else t


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for row in status:
            if row.startswith("VmRSS:"):
                return int(row.split()[1]) / 1024.0
    return 0.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def waited_ms(pid):
    """How long the program's main thread has waited for a processor, in all: what a busy
    machine, not the program, adds to an answer."""
    try:
        with open(f"/proc/{pid}/task/{pid}/schedstat") as stat:
            return int(stat.read().split()[1]) / 1e6
    except OSError:
        return 0.0


def load1():
    with open("/proc/loadavg") as load:
        return float(load.read().split()[0])


class Driven:
    """The workbench in --drive mode: commands in, one report a line out."""

    def __init__(self, program, port, folder, log):
        self.process = subprocess.Popen(
            [program, "--drive", "--port", port, "--settings", os.path.join(folder, "Vessik.ini")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, bufsize=0)
        os.set_blocking(self.process.stdout.fileno(), False)
        self.buffer = b""
        self.lines = []

    def send(self, command):
        self.process.stdin.write((command + "\n").encode("utf-8"))
        self.process.stdin.flush()

    def read_available(self):
        try:
            chunk = os.read(self.process.stdout.fileno(), 65536)
        except BlockingIOError:
            return
        self.buffer += chunk
        *done, self.buffer = self.buffer.split(b"\n")
        self.lines += [row.decode("utf-8", "replace") for row in done]

    def wait_for(self, prefix, timeout=30.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for i, row in enumerate(self.lines):
                if row.startswith(prefix):
                    del self.lines[: i + 1]
                    return row
            select.select([self.process.stdout], [], [], 0.05)
            self.read_available()
        return None


def start_cutecom(port, folder, preload):
    home = os.path.join(folder, "home")
    os.makedirs(os.path.join(home, ".config", "CuteCom"), exist_ok=True)
    with open(os.path.join(home, ".config", "CuteCom", "CuteCom5.conf"), "w") as conf:
        conf.write("[sessions]\n1\\BaudRate=115200\n1\\DataBits=8\n1\\Device=%s\n"
                   "1\\FlowControl=0\n1\\OpenMode=3\n1\\Parity=0\n1\\StopBits=1\n"
                   "1\\name=Default\n1\\showCtrlCharacters=false\n1\\showTimestamp=false\n"
                   "size=1\n" % port)
    env = dict(os.environ, HOME=home, LD_PRELOAD=preload)
    process = subprocess.Popen(["cutecom"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    windows = subprocess.run(["xdotool", "search", "--sync", "--pid", str(process.pid)],
                             capture_output=True, text=True, timeout=30).stdout.split()
    time.sleep(1.0)
    for window in windows:
        subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=10)
        # Its "Open" button.
        subprocess.run(["xdotool", "key", "alt+o"], timeout=10)
    return process


def svg_chart(rows, path, title):
    width, height, left, right, top, bottom = 900, 420, 70, 70, 40, 50
    seconds = [r["seconds"] for r in rows] or [0]
    most_t = max(seconds[-1], 1)
    most_mem = max([r["rss_mib"] for r in rows] + [1]) * 1.15
    most_cpu = max([r["cpu_percent"] for r in rows] + [10]) * 1.15

    def x(t):
        return left + (width - left - right) * t / most_t

    def y(v, most):
        return height - bottom - (height - top - bottom) * v / most

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{width / 2}" y="22" text-anchor="middle" font-size="14">{title}</text>',
           f'<rect x="{left}" y="{top}" width="{width - left - right}" '
           f'height="{height - top - bottom}" fill="none" stroke="#888"/>']
    for i in range(6):
        t = most_t * i / 5
        out.append(f'<text x="{x(t):.1f}" y="{height - bottom + 18}" text-anchor="middle">'
                   f'{t / 60:.1f} min</text>')
        out.append(f'<text x="{left - 6}" y="{y(most_mem * i / 5, most_mem) + 4:.1f}" '
                   f'text-anchor="end" fill="#1f5fbf">{most_mem * i / 5:.0f} MiB</text>')
        out.append(f'<text x="{width - right + 6}" y="{y(most_cpu * i / 5, most_cpu) + 4:.1f}" '
                   f'fill="#c03020">{most_cpu * i / 5:.0f} %</text>')
    for key, most, colour in (("rss_mib", most_mem, "#1f5fbf"), ("cpu_percent", most_cpu, "#c03020")):
        points = " ".join(f"{x(r['seconds']):.1f},{y(r[key], most):.1f}" for r in rows)
        out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>')
    out.append(f'<text x="{left + 8}" y="{top + 16}" fill="#1f5fbf">memory (resident)</text>')
    out.append(f'<text x="{left + 8}" y="{top + 32}" fill="#c03020">CPU, share of one core</text>')
    out.append("</svg>")
    with open(path, "w") as chart:
        chart.write("\n".join(out))


def slope_mib_per_hour(rows):
    half = [r for r in rows if r["seconds"] >= rows[-1]["seconds"] / 2] if rows else []
    if len(half) < 2:
        return 0.0
    n = len(half)
    mean_t = sum(r["seconds"] for r in half) / n
    mean_m = sum(r["rss_mib"] for r in half) / n
    var = sum((r["seconds"] - mean_t) ** 2 for r in half)
    cov = sum((r["seconds"] - mean_t) * (r["rss_mib"] - mean_m) for r in half)
    return cov / var * 3600 if var else 0.0


def at_minute(rows, minute):
    best = min(rows, key=lambda r: abs(r["seconds"] - minute * 60)) if rows else None
    return best["rss_mib"] if best and abs(best["seconds"] - minute * 60) <= 10 else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rate", type=float, default=2400, help="lines a second")
    parser.add_argument("--seconds", type=float, default=1200)
    parser.add_argument("--plot", action="store_true",
                        help="plot window open and arrival times shown")
    parser.add_argument("--terminal", default="vessik", choices=["vessik", "cutecom"])
    parser.add_argument("--program", default=os.path.join(os.path.dirname(__file__), "..",
                                                          "build", "bin", "Vessik"))
    parser.add_argument("--preload", default="")
    parser.add_argument("--sample", type=float, default=10.0)
    parser.add_argument("--out", default="build/soak")
    parser.add_argument("--name", default="")
    parser.add_argument("--japanese-readings", action="store_true",
                        help="the Japanese lines carry readings of their own")
    args = parser.parse_args()
    global JAPANESE_READINGS
    JAPANESE_READINGS = args.japanese_readings

    os.makedirs(args.out, exist_ok=True)
    name = args.name or f"{args.terminal}-{int(args.rate)}{'-plot' if args.plot else ''}"
    folder = tempfile.mkdtemp(prefix="soak-")
    master, slave = pty.openpty()
    tty.setraw(slave)
    port = os.ttyname(slave)
    os.set_blocking(master, False)
    log = open(os.path.join(args.out, name + ".log"), "w")

    driven = None
    if args.terminal == "vessik":
        driven = Driven(args.program, port, folder, log)
        driven.send("ping")
        if not driven.wait_for("pong", 60):
            sys.exit("the workbench did not start")
        driven.send("open " + port)
        driven.wait_for("done open")
        if args.plot:
            for item in ("GraphShow", "ArrivalTimes"):
                driven.send("trigger " + item)
                driven.wait_for("done trigger")
        pid = driven.process.pid
    else:
        process = start_cutecom(port, folder, args.preload)
        pid = process.pid
    time.sleep(2.0)

    rows = []
    written = 0
    pending = b""
    worst_answer = 0.0
    worst_overall = 0.0
    # The worst answer less the time the program waited for a processor meanwhile.
    worst_own = 0.0
    worst_own_overall = 0.0
    ping_sent = None
    ping_waited = 0.0
    next_ping = 0.0
    start = time.monotonic()
    cpu_start = cpu_seconds(pid)
    last_sample_t, last_sample_cpu = 0.0, cpu_start
    next_sample = args.sample
    while True:
        now = time.monotonic() - start
        if now >= args.seconds and not pending:
            break
        if now < args.seconds:
            due = int(args.rate * due_seconds(now))
            if due > written:
                pending += b"".join(line_bytes(n) + b"\r\n" for n in range(written, due))
                written = due
        if pending:
            try:
                sent = os.write(master, pending[:65536])
                pending = pending[sent:]
            except BlockingIOError:
                pass
        try:
            while os.read(master, 65536):
                pass
        except (BlockingIOError, OSError):
            pass
        if driven:
            driven.read_available()
            if ping_sent is not None and "pong" in driven.lines:
                driven.lines.remove("pong")
                answer = (time.monotonic() - ping_sent) * 1000
                own = max(0.0, answer - (waited_ms(pid) - ping_waited))
                worst_answer = max(worst_answer, answer)
                worst_overall = max(worst_overall, answer)
                worst_own = max(worst_own, own)
                worst_own_overall = max(worst_own_overall, own)
                ping_sent = None
            elif ping_sent is None and now >= next_ping:
                ping_waited = waited_ms(pid)
                ping_sent = time.monotonic()
                driven.send("ping")
                next_ping = now + 0.2
            elif ping_sent is not None:
                # An answer still outstanding counts for as long as it has waited.
                worst_answer = max(worst_answer, (time.monotonic() - ping_sent) * 1000)
        if now >= next_sample:
            cpu = cpu_seconds(pid)
            rows.append({"seconds": round(now, 1), "rss_mib": round(rss_mib(pid), 1),
                         "cpu_percent": round(100 * (cpu - last_sample_cpu) / (now - last_sample_t), 1),
                         "worst_answer_ms": round(worst_answer, 1),
                         "worst_own_ms": round(worst_own, 1), "lines_written": written,
                         "load1": load1()})
            print(",".join(str(v) for v in rows[-1].values()), flush=True)
            last_sample_t, last_sample_cpu = now, cpu
            worst_answer = 0.0
            worst_own = 0.0
            next_sample += args.sample
        time.sleep(0.002)
    duration = time.monotonic() - start
    cpu_mean = 100 * (cpu_seconds(pid) - cpu_start) / duration
    peak_rss = max((r["rss_mib"] for r in rows), default=0)

    results = [f"{name}: {written} lines at {args.rate:g}/s for {args.seconds:g} s; "
               f"mean CPU {cpu_mean:.1f} % of one core; memory "
               + ", ".join(f"{m} min {at_minute(rows, m)} MiB" for m in (1, 5, 10, 20)
                           if at_minute(rows, m) is not None)
               + f"; peak {peak_rss} MiB; slope over the second half "
               f"{slope_mib_per_hour(rows):.1f} MiB/h; mean load {sum(r['load1'] for r in rows) / max(len(rows), 1):.2f}"]
    if driven:
        results.append(f"worst answer time {worst_overall:.0f} ms; less the time it waited for a "
                       f"processor the machine was busy with others: {worst_own_overall:.0f} ms")
        last = line_text(written - 1)
        caught = time.monotonic()
        shown = None
        while time.monotonic() - caught < 60:
            driven.send("console")
            shown = driven.wait_for("console ", 5)
            if shown == "console " + last:
                break
            time.sleep(0.25)
        results.append(f"last line shown is the last written: {shown == 'console ' + last} "
                       f"({(time.monotonic() - caught) * 1000:.0f} ms after the end)")
        saved = os.path.join(folder, "console.txt")
        driven.send("consolesave " + saved)
        driven.wait_for("done consolesave", 600)
        numbers = []
        with open(saved, encoding="utf-8", errors="replace") as text:
            for row in text:
                n = number_in(row.rstrip("\n"))
                if n is not None:
                    numbers.append(n)
        results.append(f"saved console: {len(numbers)} lines of {written}, every line in order: "
                       f"{numbers == list(range(written))}")
        os.remove(saved)
        alive = driven.process.poll() is None
        driven.send("quit")
        try:
            driven.process.wait(30)
        except subprocess.TimeoutExpired:
            driven.process.kill()
        results.append(f"alive at the end: {alive}")
    else:
        process.send_signal(signal.SIGTERM)
        process.wait(30)

    with open(os.path.join(args.out, name + ".csv"), "w") as csv:
        csv.write("seconds,rss_mib,cpu_percent,worst_answer_ms,worst_own_ms,lines_written,load1\n")
        for r in rows:
            csv.write(",".join(str(v) for v in r.values()) + "\n")
    svg_chart(rows, os.path.join(args.out, name + ".svg"), name)
    with open(os.path.join(args.out, name + ".txt"), "w") as summary:
        summary.write("\n".join(results) + "\n")
    print("\n".join(results))


if __name__ == "__main__":
    main()
