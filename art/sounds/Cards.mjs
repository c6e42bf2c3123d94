// What a card sounds like when it is played. Cards of one kind share a sound.
import { readContent } from '../pipeline/sources.mjs';
import { chime, chord, clang, drum, growl, tone, whoosh } from '../synth/instruments.mjs';
import { inHall, mix, shaped, sound, swell } from '../synth/signal.mjs';

const kinds = [
    sound('Soldier', 0.45, () => inHall(mix(whoosh(0.2, 2500, 6000), [0.15, clang(1500, 0.5), 0.7], [0.15, drum(110, 0.25)]), 0.2, 0.5)),
    sound('Beast', 0.5, () => growl(0.7, 130, 80)),
    sound('Div', 0.65, () => inHall(mix(growl(1.1, 75, 45), [0, drum(50, 0.7), 0.7]))),
    sound('Peri', 0.35, () => inHall(mix(whoosh(0.8, 900, 2600), [0, shaped(tone(0.8, (p) => 620 + 160 * p + 14 * Math.sin(34 * p)), swell), 0.4]), 0.5)),
    sound('Legend', 0.65, () => inHall(mix(drum(58, 0.8), [0, chord('D3 A3', 0.3), 0.5], [0.3, chord('D3 A3 D4', 0.9), 0.45], [0.3, clang(294, 1.2), 0.4]))),
    sound('Magic', 0.4, () => chime('D5 Eb5 F#5 A5 D6', 0.05)),
];

const kind = (name) => kinds.find((each) => each.name === name);

function soundOf(card) {
    if (!card.health) return kind('Magic');
    if (card.code[1] === '4') return kind('Legend');
    return kind(card.class?.en) ?? kind('Soldier');
}

export default (await readContent('cards.yaml')).map((card) => ({ ...soundOf(card), name: `Cards/${card.code}` }));
