// The adventure's levels and the roads between them, from the table that the server reads too.
import { times } from '../draw/svg.mjs';
import { readContent } from '../pipeline/sources.mjs';

export const levels = await readContent('adventure.yaml');

const parentOf = (level) => levels.find(({ id }) => id === level.parent);

/** A road advances evenly along the axis on which it is longer. */
function axisOf(level) {
    const [dx, dy] = level.at.map((value, i) => Math.abs(parentOf(level).at[i] - value));
    return dx >= dy ? 0 : 1;
}

/** The cubic from 0 to 1 with these slopes at its ends, as the engine's curves have it. */
const bent = ([start, end], t) => start * t * (1 - t) ** 2 + t * t * (3 - 2 * t) + end * t * t * (t - 1);

/** For each level but the first, points from it to its parent. */
export const roads = levels.filter(parentOf).map((level) => times(51, (i) => level.at.map((from, axis) =>
    from + (parentOf(level).at[axis] - from) * (axis === axisOf(level) ? i / 50 : bent(level.bend, i / 50)))));

function itemOf(level) {
    const [[x, y], bend] = [level.at, level.bend];
    const path = parentOf(level) && {
        parentNode: `../AdventureLevel${level.parent}`,
        baseAxis: 'XY'[axisOf(level)],
        curve: { keys: [[0, 0, 0, bend[0]], [1, 1, bend[1], 0]] },
    };
    return [`AdventureLevel${level.id}`, { use: 'Protoforms/Adventure/Level', at: [x, -y], UIPathNode: path ?? {} }];
}

/** The template that holds an item for each level. JSON is YAML too. */
export const levelItems = JSON.stringify({ Levels: { inset: 0, children: Object.fromEntries(levels.map(itemOf)) } }, null, 1);
