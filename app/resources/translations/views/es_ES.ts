<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AttentionRealTimeMonitor</name>
    <message>
        <source>AttentionRealTimeMonitor</source>
        <translation>Análisis de la atención</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Minimizar&lt;/span&gt;</translation>
    </message>
    <message>
        <source>注意力分析</source>
        <translation>Análisis de la atención</translation>
    </message>
    <message>
        <source>注视屏幕</source>
        <translation>Mirar la pantalla</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>Registro de estado</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Very focused on your task! Keep it up.</source>
        <translation>¡Muy buena concentración en tu tarea! Sigue así.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Keep your focus on your task. Keep it up.</source>
        <translation>Mantén la atención en tu tarea. Sigue así.</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Please concentrate on your task and stay focused.</source>
        <translation>Concéntrate en tu tarea y mantén la atención.</translation>
    </message>
</context>
<context>
    <name>DataStatisticsWgt</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>DataStatisticsWgt</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>DayReport</name>
    <message>
        <source>今日健康报告</source>
        <translation>Informe de salud de hoy</translation>
    </message>
    <message>
        <source>今天整体状态良好。</source>
        <translation>Estado general: bueno.</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>Uso del ordenador</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>Fatiga</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>Today&apos;s Health Report</source>
        <translation>Informe de salud de hoy</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>anteayer</translation>
    </message>
    <message>
        <source>Yesterday&apos;s health report</source>
        <translation>Informe de salud de ayer</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>hr</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>distance</comment>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Very good viewing distance from the screen. </source>
        <translation>Muy buena distancia a la pantalla. </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>distance</comment>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Fairly adequate viewing distance from the screen. </source>
        <translation>Distancia bastante adecuada a la pantalla. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>distance</comment>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Please do not sit too close to the screen. </source>
        <translation>Te sentaste muy cerca de la pantalla. </translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>posture</comment>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>You have maintained an excellent sitting posture. </source>
        <translation>Mantuviste una postura excelente. </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>posture</comment>
        <translation>Buena</translation>
    </message>
    <message>
        <source>You have maintained a good sitting posture most of the time. </source>
        <translation>Mantuviste una buena postura casi todo el tiempo. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>posture</comment>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Your sitting posture is poor. You often sit %1. </source>
        <translation>Mala postura. Solías sentarte %1. </translation>
    </message>
    <message>
        <source>lean forward</source>
        <translation>con el cuerpo hacia delante</translation>
    </message>
    <message>
        <source>slouch your shoulders</source>
        <translation>con los hombros caídos</translation>
    </message>
    <message>
        <source>slanted</source>
        <translation>con la cabeza ladeada</translation>
    </message>
    <message>
        <source>You are %1 tired during %2:00-%3:00. </source>
        <translation>Tu fatiga fue %1 de %2:00 a %3:00. </translation>
    </message>
    <message>
        <source>Moderate fatigue</source>
        <translation>moderada</translation>
    </message>
    <message>
        <source>Excessive fatigue</source>
        <translation>intensa</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>fatigue</comment>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Energetic all the time. </source>
        <translation>Con energía todo el tiempo. </translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>fatigue</comment>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Energetic most of the time. </source>
        <translation>Con energía casi todo el tiempo. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>fatigue</comment>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>fatigue</comment>
        <translation>Intensa</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>attention</comment>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Very focused and attentive. </source>
        <translation>Mucha concentración y atención. </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>attention</comment>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Distracted sometimes. </source>
        <translation>Te distrajiste a veces. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>attention</comment>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Distracted frequently. </source>
        <translation>Te distrajiste con frecuencia. </translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>all state</comment>
        <translation>malo</translation>
    </message>
    <message>
        <source>good</source>
        <comment>all state</comment>
        <translation>bueno</translation>
    </message>
    <message>
        <source>excellent</source>
        <comment>all state</comment>
        <translation>excelente</translation>
    </message>
    <message>
        <source>Acceptable PC usage time</source>
        <translation>Tiempo de uso del ordenador adecuado.</translation>
    </message>
    <message>
        <source>Your computer usage time is %1 more than the recommended 8 hours. </source>
        <translation>Uso del ordenador: %1 más de las 8 h recomendadas. </translation>
    </message>
    <message>
        <source>You spent %1 more than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>%1 más de uso del ordenador que %2; %3 más de las 8 h recomendadas. </translation>
    </message>
    <message>
        <source>You spent %1 less than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>%1 menos de uso del ordenador que %2, pero %3 más de las 8 h recomendadas. </translation>
    </message>
    <message>
        <source>%2Overall is %1. %3</source>
        <translation>%2Estado general: %1. %3</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>You are %1 tired. </source>
        <translation>Tu fatiga fue %1. </translation>
    </message>
    <message>
        <source>DayReport</source>
        <translation>Informe de salud</translation>
    </message>
</context>
<context>
    <name>DistanceDetailWgt</name>
    <message>
        <source>DistanceDetailWgt</source>
        <translation>Análisis de la distancia</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Minimizar&lt;/span&gt;</translation>
    </message>
    <message>
        <source>距离分析</source>
        <translation>Análisis de la distancia</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>非常棒，保持良好的用眼距离！</source>
        <translation>¡Genial! Mantén una buena distancia a la pantalla.</translation>
    </message>
    <message>
        <source>距屏幕一臂远</source>
        <translation>A un brazo de la pantalla</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>Cuello recto</translation>
    </message>
    <message>
        <source>腰部贴紧椅背</source>
        <translation>Espalda contra la silla</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>Registro de estado</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Great viewing distance! Keep it up.</source>
        <translation>¡Distancia perfecta a la pantalla! Sigue así.</translation>
    </message>
    <message>
        <source>Adequate viewing distance. Keep it up.</source>
        <translation>Distancia adecuada a la pantalla. Sigue así.</translation>
    </message>
    <message>
        <source>You are too close. Please move farther from the screen.</source>
        <translation>Estás demasiado cerca. Aléjate un poco de la pantalla.</translation>
    </message>
</context>
<context>
    <name>FatigueRealTimeMonitor</name>
    <message>
        <source>FatigueRealTimeMonitor</source>
        <translation>Análisis de la fatiga</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Minimizar&lt;/span&gt;</translation>
    </message>
    <message>
        <source>疲劳度分析</source>
        <translation>Análisis de la fatiga</translation>
    </message>
    <message>
        <source>张嘴打哈欠</source>
        <translation>Bostezos</translation>
    </message>
    <message>
        <source>闭眼打瞌睡</source>
        <translation>Ojos cerrados</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>Registro de estado</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Energetic and alert! Keep it up.</source>
        <translation>¡Con energía y alerta! Sigue así.</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>You look a little tired. Please get up and move around.</source>
        <translation>Se te nota un poco de fatiga. Levántate y muévete un poco.</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>You look weary. Please take a break.</source>
        <translation>Se te nota la fatiga. Tómate un descanso.</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>Intensa</translation>
    </message>
    <message>
        <source>You look exhausted. Please take a break and rest.</source>
        <translation>Se te nota mucha fatiga. Para y descansa un rato.</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Excellent: %1% Good: %2% Poor: %4%</source>
        <translation>Excelente: %1%  Buena: %2%  Mala: %4%</translation>
    </message>
</context>
<context>
    <name>HistogramWgt</name>
    <message>
        <source>Average PC Time</source>
        <translation>Uso medio del ordenador</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1 h </translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 &lt;br/&gt;Duration: %2&lt;/p&gt;</source>
        <translation>%1 &lt;br/&gt;Duración: %2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PastDayAttentionWgt</name>
    <message>
        <source>注意力报告</source>
        <translation>Informe de atención</translation>
    </message>
    <message>
        <source>在过去一周里，你的注意力水平良好。</source>
        <translation>En la última semana, tu nivel de atención fue bueno.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>la última semana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>el último mes</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>excellent</comment>
        <translation>En %1, tu atención fue %2. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>En %1, tu atención fue %2. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>En %1, tu atención fue %2. </translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>excelente</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>mala</translation>
    </message>
    <message>
        <source>You were focused on your work or studies most of the time. </source>
        <translation>Mantuviste la concentración en tu trabajo o estudios casi todo el tiempo. </translation>
    </message>
    <message>
        <source>You could stay focused on your work or studies most of the time. Keep it up. </source>
        <translation>Lograste concentrarte casi todo el tiempo. Sigue así. </translation>
    </message>
    <message>
        <source>You were unable to concentrate on your study or work most of the time. Please improve your concentration. </source>
        <translation>Te costó concentrarte la mayor parte del tiempo. Intenta mejorar tu concentración. </translation>
    </message>
    <message>
        <source>When we are focused, we can complete our tasks more quicklyand with fewer mistakes. Our productivityand quality of work increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest can give us the concentration we need when we return to our task. </source>
        <translation>Con concentración trabajamos con más rapidez y precisión. Ten disciplina y descansa para recuperar la atención. </translation>
    </message>
</context>
<context>
    <name>PastDayDistanceWgt</name>
    <message>
        <source>坐姿距离报告</source>
        <translation>Informe de distancia</translation>
    </message>
    <message>
        <source>在过去一周里，你的平均观看距离为45cm。</source>
        <translation>En la última semana, tu distancia media a la pantalla fue de 45 cm.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>la última semana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>el último mes</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>In the past %1, your average viewing distance was %2. </source>
        <translation>En %1, tu distancia media a la pantalla fue de %2. </translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>Tu distancia a la pantalla es %1. Sigue así. </translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>excelente</translation>
    </message>
    <message>
        <source>%1 viewing distance, please keep it up! </source>
        <comment>No Keep it up</comment>
        <translation>Tu distancia a la pantalla es %1. ¡Sigue así! </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>promptStr</comment>
        <translation>buena</translation>
    </message>
    <message>
        <source>You were often %1 to the screen(&lt; %2cm). </source>
        <translation>A menudo te sentaste %1 de la pantalla (a menos de %2 cm). </translation>
    </message>
    <message>
        <source>too close</source>
        <translation>demasiado cerca</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>Según la ISO 9241-306:2018(E), la distancia mínima segura es de 30 cm y la recomendada, de 40 cm. Sentarse muy cerca de la pantalla puede dañar la vista.</translation>
    </message>
</context>
<context>
    <name>PastDayFatigueData</name>
    <message>
        <source>疲劳度报告</source>
        <translation>Informe de fatiga</translation>
    </message>
    <message>
        <source>在过去一周里，你的疲劳程度良好。你大部分时间都精力充沛。</source>
        <translation>En la última semana, tu fatiga fue mínima. Tuviste energía la mayor parte del tiempo.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>la última semana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>el último mes</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>Intensa</translation>
    </message>
    <message>
        <source>Mild Fatigue</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Moderate Fatigue</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Severe Fatigue</source>
        <translation>Intensa</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>Upper</comment>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>Upper</comment>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>Upper</comment>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>Upper</comment>
        <translation>Intensa</translation>
    </message>
    <message>
        <source>good</source>
        <comment>Lower</comment>
        <translation>mínima</translation>
    </message>
    <message>
        <source>fair</source>
        <comment>Lower</comment>
        <translation>leve</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>Lower</comment>
        <translation>moderada</translation>
    </message>
    <message>
        <source>exhausted</source>
        <comment>Lower</comment>
        <translation>intensa</translation>
    </message>
    <message>
        <source>You are energetic most of the time. </source>
        <translation>Tuviste energía la mayor parte del tiempo. </translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>fair</comment>
        <translation>Recuerda descansar, sobre todo de %1. </translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind, especially during %1. </source>
        <translation>Muévete y despeja la mente, sobre todo de %1. </translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>exhausted</comment>
        <translation>Descansa sin falta, sobre todo de %1. </translation>
    </message>
    <message>
        <source>In the past %1, your fatigue level was %2. %3</source>
        <translation>En %1, tu fatiga fue %2. %3</translation>
    </message>
    <message>
        <source>Fatigue can be caused by lack of sleep or poor quality sleep. When we are tired, our productivity decreases. Proper rest and relaxation, as well as positive lifestyle changes can help to alleviate fatigue. </source>
        <translation>La fatiga puede deberse a dormir poco o mal. Con fatiga rendimos menos; descansar, relajarse y llevar hábitos sanos ayuda a aliviarla. </translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>fair</comment>
        <translation>Recuerda descansar. </translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind. </source>
        <translation>Muévete y despeja la mente. </translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>exhausted</comment>
        <translation>Descansa sin falta. </translation>
    </message>
    <message>
        <source>%1:00-%2:00</source>
        <comment>hour range</comment>
        <translation>%1:00 a %2:00</translation>
    </message>
</context>
<context>
    <name>PastDayFatiguebar</name>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
</context>
<context>
    <name>PastDayGradeBar</name>
    <message>
        <source>Poor sitting posture:%1%
sit askew:%2%
Body tilted:%3%
slouch your shoulders:%4%</source>
        <translation>Mala postura: %1%
Cabeza ladeada: %2%
Inclinación hacia delante: %3%
Hombros caídos: %4%</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
</context>
<context>
    <name>PastDayPostureWgt</name>
    <message>
        <source>健康坐姿报告</source>
        <translation>Informe de postura</translation>
    </message>
    <message>
        <source>在过去一周里，你的坐姿总体良好。</source>
        <translation>En la última semana, tu postura fue buena en general.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>la última semana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>el último mes</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>In the past %1, you had sat up %2. %3</source>
        <translation>En %1, te sentaste sobre todo %2. %3</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>con la espalda recta</translation>
    </message>
    <message>
        <source>with your body slanted</source>
        <translation>con el cuerpo hacia delante</translation>
    </message>
    <message>
        <source>with your shoulders slouched</source>
        <translation>con los hombros caídos</translation>
    </message>
    <message>
        <source>with your head tilted</source>
        <translation>con la cabeza ladeada</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1, Keep it up. </source>
        <comment>excellent</comment>
        <translation>Tu postura es en general %1. Sigue así. </translation>
    </message>
    <message>
        <source>very good</source>
        <translation>excelente</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>Tu postura es en general %1. Sigue así. </translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>Tu postura es en general %1. Corrígela y siéntate con la espalda recta. </translation>
    </message>
    <message>
        <source>poor</source>
        <translation>mala</translation>
    </message>
    <message>
        <source>Try to maintain your head and neck in a straight line. A good sitting position is essential to promote a healthy back and spine.</source>
        <translation>Mantén la cabeza y el cuello en línea recta. Una buena postura es esencial para una espalda y una columna sanas.</translation>
    </message>
</context>
<context>
    <name>PastDaysWgt</name>
    <message>
        <source>PastDaysWgt</source>
        <translation>Uso medio del ordenador</translation>
    </message>
    <message>
        <source>平均使用电脑时长</source>
        <translation>Uso medio del ordenador</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 días</translation>
    </message>
</context>
<context>
    <name>PostureDetailWgt</name>
    <message>
        <source>PostureDetailWgt</source>
        <translation>Análisis de la postura</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Minimizar&lt;/span&gt;</translation>
    </message>
    <message>
        <source>坐姿分析</source>
        <translation>Análisis de la postura</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>非常棒，保持良好的坐姿！</source>
        <translation>¡Genial! Mantén una buena postura.</translation>
    </message>
    <message>
        <source>脊柱垂直于地面</source>
        <translation>Columna recta</translation>
    </message>
    <message>
        <source>双肩平行于地面</source>
        <translation>Hombros nivelados</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>Cuello recto</translation>
    </message>
    <message>
        <source>腰背挺直</source>
        <translation>Espalda erguida</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>Registro de estado</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Great sitting posture! Keep it up.</source>
        <translation>¡Tu postura es perfecta! Sigue así.</translation>
    </message>
    <message>
        <source>Good posture with occasional body slouching or slanting. Keep it up.</source>
        <translation>Buena postura, aunque a veces te encorvas o te inclinas.</translation>
    </message>
    <message>
        <source>Please adjust your posture and stand up straight.</source>
        <translation>Corrige tu postura y endereza la espalda.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Lo estás haciendo &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;bien.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Sigue así.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Keep &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Distance&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; for healthy eyes&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Mantén la &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;distancia&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; para cuidar tus ojos&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Proper posture keeps you &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;positive&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Una buena postura te llena de &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;energía&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Close&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; your PC and look outside&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Cierra&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; el ordenador y mira por la ventana&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stay focused,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Look at me now&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Concéntrate,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; mira la pantalla&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Clear your head&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Levántate y muévete,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; despeja la mente&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Take care of yourself&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; during work and study&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Cuídate&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; mientras trabajas y estudias&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RealTimeStatusWgt</name>
    <message>
        <source>RealTimeStatusWgt</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>您的状态   良好   请继续保持哦～</source>
        <translation>Tu estado es bueno. ¡Sigue así!</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>Uso del ordenador</translation>
    </message>
    <message>
        <source>timeProgress</source>
        <translation>timeProgress</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>4:20</source>
        <translation>4:20</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>Fatiga</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>较差</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Sober</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>Intensa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo está &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;cuidando&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; de tu salud.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Curava &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Torvex Senzo &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;desactivado&lt;/font&gt;</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>NoPeopleWgt</name>
    <message>
        <source>NoPeopleWgt</source>
        <translation>No se detecta a nadie</translation>
    </message>
    <message>
        <source>屏幕前未识别到人，请检查摄像头状态</source>
        <translation>No se reconoce a nadie frente a la pantalla. Comprueba la cámara.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>进入实时引导</source>
        <translation>Guía en tiempo real</translation>
    </message>
</context>
<context>
    <name>RealTimeGuide</name>
    <message>
        <source>RealTimeGuide</source>
        <translation>Guía en tiempo real</translation>
    </message>
    <message>
        <source>实时引导</source>
        <translation>Guía en tiempo real</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>请确认</source>
        <translation>Comprueba</translation>
    </message>
    <message>
        <source>摄像头未被禁用</source>
        <translation>Cámara lista</translation>
    </message>
    <message>
        <source>摄像头未被遮挡</source>
        <translation>Lente libre</translation>
    </message>
    <message>
        <source>环境光线充足</source>
        <translation>Buena luz</translation>
    </message>
    <message>
        <source>我已确认</source>
        <translation>Ya lo he comprobado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust the screen and place it across from you.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Coloca la pantalla frente a ti.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <translation>Ya está</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the left to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Muévete a la izquierda para centrar la cara.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>Sin rostro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the right to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Muévete a la derecha para centrar la cara.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;Face detected.Curava is now enabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;Rostro detectado. Torvex Senzo está activado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust your position to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Ajusta tu posición para centrar la cara.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
