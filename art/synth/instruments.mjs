// The band. Every instrument gives a signal with a peak of about 1.
import { bandPass, decay, glide, inHall, mix, noiseSource, rate, shaped, signal, swell, withPeak } from './signal.mjs';

const semitones = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const accidentals = { '': 0, '#': 1, b: -1, p: -0.5 };

/** The pitch of a note such as "D4", "F#4" or "Bb3"; "Ep4" is E lowered by a quarter tone. */
export function pitch(note) {
    const [, letter, accidental, octave] = note.match(/^([A-G])([#bp]?)(\d)$/);
    return 440 * 2 ** ((semitones[letter] + accidentals[accidental] - 9) / 12 + (octave - 4));
}

export const noise = (seconds, seed) => signal(seconds, noiseSource(seed));

/** A sine whose pitch is `pitchAt(progress)`. */
export function tone(seconds, pitchAt) {
    let phase = 0;
    return signal(seconds, (t) => Math.sin((phase += (2 * Math.PI * pitchAt(t / seconds)) / rate)));
}

/** Something struck, from its partials [ratio, gain]; the higher ones die sooner. */
function struck(hertz, seconds, partials, damping) {
    const samples = new Float32Array(Math.round(seconds * rate));
    for (const [ratio, gain] of partials.filter(([each]) => each * hertz < rate * 0.4)) {
        const step = (2 * Math.PI * hertz * ratio) / rate;
        const fade = Math.exp(-(4 + damping * (ratio - 1)) / samples.length);
        const [cos, sin] = [Math.cos(step) * fade, Math.sin(step) * fade];
        for (let i = 0, x = gain, y = 0; i < samples.length; i++) {
            const turnedX = x * cos - y * sin;
            y = x * sin + y * cos;
            x = turnedX;
            samples[i] += y;
        }
    }
    return withPeak(shaped(samples, (p) => Math.min(1, (p * seconds) / 0.002, (1 - p) * 5)), 1);
}

/** A pair of strings, very slightly out of tune with each other, plucked near the bridge. */
export function pluck(hertz, seconds = 1.6) {
    const partials = Array.from({ length: 12 }, (_, i) => [(i + 1) * (1 + 0.00008 * i * i), Math.sin((i + 1) * 0.5) / (i + 1) ** 1.2]);
    return struck(hertz, seconds, [...partials, ...partials.slice(0, 5).map(([ratio, gain]) => [ratio * 1.002, gain * 0.5])], 1.5);
}

export const bell = (hertz, seconds = 1) => struck(hertz, seconds, [[1, 1], [2.01, 0.4], [2.76, 0.3], [5.4, 0.12]], 2);
export const clang = (hertz, seconds = 0.6) => struck(hertz, seconds, [[1, 1], [1.47, 0.8], [2.09, 0.7], [2.56, 0.6], [3.9, 0.45], [5.2, 0.3]], 1);
export const knock = (hertz, seconds = 0.08) => struck(hertz, seconds, [[1, 1], [2.3, 0.45], [4.1, 0.2]], 3);

const band = (seconds, from, to, sharpness, seed) => withPeak(bandPass(noise(seconds, seed), glide(from, to), sharpness), 1);

/** Air that swells and fades while its pitch moves. */
export const whoosh = (seconds, from, to) => shaped(band(seconds, from, to, 1.6, 3), swell);
/** A burst of noise that dies away. */
export const burst = (seconds, from, to = from, seed = 5) => shaped(band(seconds, from, to, 0.9, seed), decay);
export const drum = (hertz, seconds = 0.4) => mix(shaped(tone(seconds, (p) => hertz * (1 + 0.9 * Math.exp(-14 * p))), decay), [0, burst(0.07, 1100, 500), 0.4]);

/** A brassy note that opens up as it gets louder. */
export function horn(hertz, seconds) {
    return withPeak(signal(seconds, (t) => {
        const level = Math.min(1, t / 0.05, (seconds - t) / 0.15);
        const phase = 2 * Math.PI * hertz * t + 0.25 * Math.sin(34 * t);
        return level * Math.sin(phase + 2.2 * level * Math.sin(phase));
    }), 1);
}

/** The rough voice of a beast. */
export function growl(seconds, from, to) {
    let phase = 0;
    const rough = noiseSource(9);
    const voice = signal(seconds, (t) => (((phase += glide(from, to)(t / seconds) / rate) % 1) - 0.5 + 0.25 * rough()) * (1 + 0.6 * Math.sin(170 * t)));
    return withPeak(shaped(bandPass(voice, (p) => 330 + 420 * swell(p), 2), (p) => swell(p ** 0.6)), 1);
}

/** Notes such as "D4 F4 A4", one every `step` seconds, on `play(hertz)`. */
export const run = (notes, step, play) => mix(...notes.split(' ').map((note, i) => [i * step, play(pitch(note))]));

export const chime = (notes, step = 0.06) => inHall(run(notes, step, (hertz) => bell(hertz, 0.7)), 0.3, 0.8);
export const chord = (notes, seconds) => run(notes, 0, (hertz) => horn(hertz, seconds));

/** `count` little sounds from `make(chance, i)` strewn over a time, fading as they go. `chance` is from 0 to 1. */
export function scatter(count, seconds, make) {
    const random = noiseSource(count);
    const chance = () => Math.abs(random());
    return withPeak(mix(...Array.from({ length: count }, (_, i) => [((i + chance()) / count) * seconds, make(chance(), i), 1 - (0.75 * i) / count])), 1);
}
