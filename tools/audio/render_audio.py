#!/usr/bin/env python3
"""render_audio.py SOURCE_DIR OUT_DIR: renders the ABC scores and the effect recipes, levelled, to Ogg Vorbis.

A score is ABC with three directives of our own: `%include FILE`, and either `%loop SECONDS` (the tail wraps round to the
start) or `%length SECONDS`. Only what has changed is rendered again.
"""

import hashlib
import os
import re
import subprocess
import sys
import tempfile
import tomllib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

RATE = 44100
BANK = os.environ.get("ZANTO_SOUND_BANK", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
MUSIC_RMS = 0.095
HIGHEST_PEAK = 0.85
FLOAT = ["-e", "floating-point", "-b", "32"]


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]}: {done.stderr.strip() or done.stdout.strip()}")
    return done.stdout + done.stderr


def sox(*arguments):
    return run("sox", "-R", "-V1", *arguments)


def levels(sound):
    """The peak and the RMS."""
    report = sox(sound, "-n", "stat")
    value = lambda name: abs(float(re.search(name + r"\s+amplitude:\s+(\S+)", report).group(1)))
    peak, rms = max(value("Maximum"), value("Minimum")), value("RMS")
    if peak < 1e-4:
        raise RuntimeError("it is silent")
    return peak, rms


def perform(score, sound, reverb):
    text, midi = sound.with_suffix(".abc"), sound.with_suffix(".mid")
    text.write_text(score)
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", text, "-o", midi), re.M)
    if complaints:
        raise RuntimeError("; ".join(complaints))
    run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-C0", f"-R{int(reverb)}", "-g0.4", "-r", RATE,
        "-O", "float", "-F", sound, BANK, midi)


def cut(sound, seconds, loops, out):
    samples = f"{round(seconds * RATE)}s"
    if loops:
        tail = out.with_name("tail.wav")
        sox(sound, tail, "pad", 0, seconds + 1, "trim", samples)
        sox("-m", "-v", 1, sound, "-v", 1, tail, out, "trim", 0, samples)
    else:
        sox(sound, out, "pad", 0, seconds, "trim", 0, samples, "fade", "h", 0.001, samples, min(0.3, seconds / 3))


def encode(sound, gain, target):
    sox(sound, *(["-C", 4] if target.suffix == ".ogg" else ["-e", "signed", "-b", 16]), target, "vol", gain)


def render_music(score, target, work):
    kind, seconds = re.search(r"^%(loop|length) (\S+)", score, re.M).groups()
    # A rest at the end of every voice lets the last notes ring out.
    rests = "".join(f"{voice}\n%%MIDI gchordoff\n%%MIDI drumoff\nZ3 |\n" for voice in re.findall(r"^V:\d+", score, re.M))
    perform(score + rests, work / "raw.wav", reverb=True)
    cut(work / "raw.wav", float(seconds), kind == "loop", work / "cut.wav")
    peak, rms = levels(work / "cut.wav")
    encode(work / "cut.wav", min(MUSIC_RMS / rms, HIGHEST_PEAK / peak), target)


def layer_score(layer):
    voice = "%%MIDI channel 10" if layer["program"] == "drums" else f"%%MIDI program {layer['program']}"
    tempo = round(15 / layer.get("step", 0.06))
    return f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n{voice}\n%%MIDI beat 96 96 96 1\n{in_g(layer)} z16\n"


def in_g(layer):
    """Tuned layers are written with the key's F sharp, unless they name a `key` of their own."""
    return layer["notes"] if layer["program"] == "drums" else f"[K:{layer.get('key', 'G')}] {layer['notes']}"


def render_effect(recipe, target, work):
    inputs = []
    for index, layer in enumerate(recipe["layers"]):
        raw, placed = work / f"raw{index}.wav", work / f"layer{index}.wav"
        if "synth" in layer:
            sox("-r", RATE, "-n", *FLOAT, raw, *layer["synth"].split())
        else:
            perform(layer_score(layer), raw, reverb=False)
        sox(raw, placed, "channels", 1, "norm", -12, "pad", layer.get("at", 0))
        inputs += ["-v", layer.get("level", 1), placed]
    sox(*(["-m"] if len(recipe["layers"]) > 1 else []), *inputs, work / "mix.wav")
    cut(work / "mix.wav", recipe["seconds"], recipe.get("loop", False), work / "cut.wav")
    encode(work / "cut.wav", recipe["peak"] / levels(work / "cut.wav")[0], target)


def read_score(path):
    return re.sub(r"^%include (\S+)\n", lambda match: (path.parent / match.group(1)).read_text(), path.read_text(), flags=re.M)


def refresh(render, source, target):
    """Renders unless the stamp beside the target says that it came from this very source. Answers a complaint or None."""
    stamp = target.with_suffix(".stamp")
    digest = hashlib.sha256(repr(source).encode() + Path(__file__).read_bytes()).hexdigest()
    if target.exists() and stamp.exists() and stamp.read_text() == digest:
        return None
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        with tempfile.TemporaryDirectory() as work:
            render(source, target, Path(work))
    except RuntimeError as error:
        return f"{target.stem}: {error}"
    stamp.write_text(digest)
    return None


def main(sources, out):
    jobs = [(render_music, read_score(path), out / "music" / f"{path.stem}.ogg") for path in sorted(sources.glob("music/*.abc"))]
    for name, recipe in tomllib.loads((sources / "effects.toml").read_text()).items():
        jobs.append((render_effect, recipe, out / "effects" / f"{name}.{recipe.get('format', 'ogg')}"))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        complaints = [complaint for complaint in pool.map(lambda job: refresh(*job), jobs) if complaint]
    if complaints:
        sys.exit("\n".join(complaints))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
