// Flags by country code, from the emoji font.
import { emblem } from '../draw/emblems.mjs';
import { flagPicture } from '../draw/emoji.mjs';
import { colour, navy } from '../draw/paint.mjs';
import { box } from '../draw/shapes.mjs';
import { element, path, sprite } from '../draw/svg.mjs';

const codes = `AE AF AM AR AT AU AZ BD BE BG BH BR BY CA CH CL CN CO CZ DE DK DZ EG ES FI FR GB GE GR HR HU ID IE IN IQ IR IT JO JP KG KR KW
    KZ LB MA MX MY NG NL NO NZ OM PE PH PK PL PT QA RO RS RU SA SE SG SY TH TJ TM TN TR UA US UZ VN ZA`.split(/\s+/);

const flag = (code) => element('image', { x: -20, y: -19, width: 40, height: 38, href: flagPicture(code) });

export default [
    codes.map((code) => sprite(`Flag/${code}`, [40, 32], flag(code))),
    sprite('Flag/Unknown', [40, 32], [path(box(36, 25, 3), { fill: navy, stroke: colour.gold }), emblem('world', 20)]),
];
