#!/usr/bin/env python3
"""Nodes per second of the engine and a peer UCI engine on the same positions, run in turn.

Usage: bench/peer_nps.py ENGINE [PEER] [SECONDS]
The engine searches with Vitesse maxi and OwnBook false; the peer (default /usr/games/glaurung)
with one thread, 16 MB hash and OwnBook false. Each position is searched SECONDS (default 10)
by one engine after the other. A benchmark tool: it measures and judges nothing.
"""
import subprocess
import sys

POSITIONS = [
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 9",
    "2r2rk1/1b2qppp/p3pn2/1p6/3N4/P1N1P3/1P2QPPP/2RR2K1 w - - 0 18",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/5pk1/6p1/3R4/7P/6P1/r4PK1/8 b - - 0 40",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
]


def search(command, options, fen, seconds):
    """Nodes and milliseconds of the last info line that has both."""
    lines = ["uci"] + [f"setoption name {n} value {v}" for n, v in options] + [
        "isready", "ucinewgame", f"position fen {fen}", f"go movetime {int(seconds * 1000)}"]
    proc = subprocess.Popen([command], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    proc.stdin.write("\n".join(lines) + "\n")
    proc.stdin.flush()
    nodes = ms = 0
    for line in proc.stdout:
        words = line.split()
        if words and words[0] == "info" and "nodes" in words and "time" in words:
            nodes = int(words[words.index("nodes") + 1])
            ms = int(words[words.index("time") + 1])
        if words and words[0] == "bestmove":
            break
    proc.stdin.write("quit\n")
    proc.stdin.close()
    proc.wait()
    return nodes, ms


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    engine = sys.argv[1]
    peer = sys.argv[2] if len(sys.argv) > 2 else "/usr/games/glaurung"
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10.0
    ours = [("Vitesse", "maxi"), ("OwnBook", "false")]
    theirs = [("Threads", "1"), ("Hash", "16"), ("OwnBook", "false")]
    print(f"{'position':<70} {'engine nps':>11} {'peer nps':>11} {'ratio':>6}")
    ratios = []
    for fen in POSITIONS:
        n1, t1 = search(engine, ours, fen, seconds)
        n2, t2 = search(peer, theirs, fen, seconds)
        a, b = n1 * 1000 / max(t1, 1), n2 * 1000 / max(t2, 1)
        ratios.append(a / b)
        print(f"{fen:<70} {a:11.0f} {b:11.0f} {a / b:6.2f}")
    geo = 1.0
    for r in ratios:
        geo *= r
    print(f"geometric mean of the ratios {geo ** (1 / len(ratios)):.2f}")


if __name__ == "__main__":
    main()
